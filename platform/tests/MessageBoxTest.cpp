#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TMessageBoxRequest Question(const UnicodeString& message)
{
    TMessageBoxRequest request;
    request.Message = message;
    request.Type = mtWarning;
    request.Buttons = mbYes | mbNo;
    return request;
}

// Restores whatever presenter was there.
class TPresenterScope {
public:
    explicit TPresenterScope(TMessageBoxPresenter presenter) : previous_(SetMessageBoxPresenter(std::move(presenter))) {}
    ~TPresenterScope() { SetMessageBoxPresenter(std::move(previous_)); }

private:
    TMessageBoxPresenter previous_;
};

}  // namespace

TEST(MessageBox, ResponderAnswersAQuestionAndRecordsItWithItsFrenchTitle)
{
    TMessageBoxResponder responder({mrNo});
    EXPECT_EQ(ShowMessageRequest(Question(u"Supprimer la personne ?")), mrNo);
    // Beyond its list of answers it gives the default button.
    EXPECT_EQ(ShowMessageRequest(Question(u"Supprimer l'union ?")), mrYes);

    const auto requests = responder.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Caption, UnicodeString(u"Avertissement"));
    EXPECT_EQ(requests[0].Message, UnicodeString(u"Supprimer la personne ?"));
    EXPECT_EQ(requests[0].Buttons, mbYes | mbNo);
    EXPECT_EQ(requests[1].Message, UnicodeString(u"Supprimer l'union ?"));
}

TEST(MessageBox, TitlesByKind)
{
    const std::pair<TMsgDlgType, const char16_t*> titles[] = {
        {mtWarning, u"Avertissement"}, {mtError, u"Erreur"}, {mtInformation, u"Information"},
        {mtConfirmation, u"Confirmation"}, {mtCustom, u""}};
    for (const auto& [type, title] : titles) EXPECT_EQ(MessageBoxTitle(type), UnicodeString(title));

    TMessageBoxResponder responder;
    TMessageBoxRequest request = Question(u"?");
    request.Caption = u"Trovalinde";
    ShowMessageRequest(request);
    EXPECT_EQ(responder.Requests().at(0).Caption, UnicodeString(u"Trovalinde"));
}

TEST(MessageBox, ModalResultsKeepTheirStoredNumbers)
{
    const std::pair<TMsgDlgBtn, TModalResult> results[] = {
        {mbOK, 1}, {mbCancel, 2}, {mbAbort, 3}, {mbRetry, 4}, {mbIgnore, 5}, {mbYes, 6},
        {mbNo, 7}, {mbAll, 8}, {mbNoToAll, 9}, {mbYesToAll, 10}, {mbClose, 11}, {mbHelp, 0}};
    for (const auto& [button, result] : results) EXPECT_EQ(ModalResultOf(button), result);
}

TEST(MessageBox, DefaultAnswer)
{
    struct Cas {
        TMsgDlgButtons buttons;
        TModalResult defaultResult;
        TModalResult expected;
    };
    const Cas cas[] = {
        {mbYes | mbNo, mrNone, mrYes},
        {mbOK | mbCancel, mrNone, mrOk},
        {mbYes | mbNo | mbOK, mrNone, mrOk},
        {mbAbort | mbRetry | mbIgnore, mrNone, mrAbort},
        {mbHelp | mbCancel, mrNone, mrCancel},
        {mbYes | mbNo, mrNo, mrNo},
    };
    for (const Cas& c : cas) {
        TMessageBoxRequest request;
        request.Buttons = c.buttons;
        request.DefaultResult = c.defaultResult;
        EXPECT_EQ(request.DefaultAnswer(), c.expected);
    }
    TMessageBoxRequest custom;
    custom.CustomButtons = {{12, u"Fusionner"}, {3, u"Lecture seule"}};
    EXPECT_EQ(custom.DefaultAnswer(), 3);
}

TEST(MessageBox, RespondersNestAndTheInnerOneAnswers)
{
    TMessageBoxResponder outer({mrCancel});
    {
        TMessageBoxResponder inner([](const TMessageBoxRequest& r) { return r.CustomButtons.rbegin()->first; });
        TMessageBoxRequest request;
        request.CustomButtons = {{1, u"Un"}, {14, u"Quatorze"}};
        EXPECT_EQ(ShowMessageRequest(request), 14);
        EXPECT_EQ(inner.Requests().size(), 1u);
    }
    EXPECT_EQ(ShowMessageRequest(Question(u"?")), mrCancel);
    EXPECT_EQ(outer.Requests().size(), 1u);
}

TEST(MessageBox, WithNobodyToAnswerTheMessageGoesToStderr)
{
    TPresenterScope none{TMessageBoxPresenter()};
    testing::internal::CaptureStderr();
    TMessageBoxRequest request;
    request.Type = mtError;
    request.Message = u"Fichier introuvable";
    request.Buttons = mbAbort | mbRetry;
    EXPECT_EQ(ShowMessageRequest(request), mrAbort);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Erreur : Fichier introuvable\n");
}

TEST(MessageBox, AWorkerThreadsRequestIsPresentedOnTheMainThread)
{
    QThread* mainThread = QCoreApplication::instance()->thread();
    std::atomic<bool> presentedOnMain = false;
    TPresenterScope presenter([&](const TMessageBoxRequest& request) {
        presentedOnMain = QThread::currentThread() == mainThread;
        return request.Message == UnicodeString(u"Continuer ?") ? mrYes : mrNo;
    });
    std::atomic<TModalResult> answer = mrNone;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        answer = ShowMessageRequest(Question(u"Continuer ?"));
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(answer, mrYes);
    EXPECT_TRUE(presentedOnMain);
}

TEST(MessageBox, AResponderAnswersOnTheWorkerThreadItself)
{
    TMessageBoxResponder responder({mrRetry});
    TModalResult answer = mrNone;
    std::thread worker([&] { answer = ShowMessageRequest(Question(u"Réessayer ?")); });
    worker.join();  // no event loop needed: the responder never waits for the main thread
    EXPECT_EQ(answer, mrRetry);
}
