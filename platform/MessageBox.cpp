#include "platform/MessageBox.h"

#include "platform/Codepage.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <iostream>
#include <mutex>

namespace {

// Guards the responder in place and the presenter. Recursive: an answer may itself ask.
std::recursive_mutex& SeamMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

TMessageBoxResponder* currentResponder = nullptr;

TMessageBoxPresenter& Presenter()
{
    static TMessageBoxPresenter presenter;
    return presenter;
}

TModalResult Present(const TMessageBoxPresenter& presenter, const TMessageBoxRequest& request)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread()) return presenter(request);
    TModalResult result = mrNone;
    QMetaObject::invokeMethod(app, [&] { result = presenter(request); }, Qt::BlockingQueuedConnection);
    return result;
}

}  // namespace

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrNone;
    case mbClose: return mrClose;
    }
    return mrNone;
}

UnicodeString MessageBoxTitle(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return u"Avertissement";
    case mtError: return u"Erreur";
    case mtInformation: return u"Information";
    case mtConfirmation: return u"Confirmation";
    case mtCustom: break;
    }
    return UnicodeString();
}

TModalResult TMessageBoxRequest::DefaultAnswer() const
{
    if (DefaultResult != mrNone) return DefaultResult;
    if (!CustomButtons.empty()) return CustomButtons.begin()->first;
    if (Buttons.Contains(mbOK)) return mrOk;
    if (Buttons.Contains(mbYes)) return mrYes;
    for (const TMsgDlgBtn button : AllMsgDlgButtons)
        if (Buttons.Contains(button) && ModalResultOf(button) != mrNone) return ModalResultOf(button);
    return mrNone;
}

TModalResult ShowMessageRequest(const TMessageBoxRequest& asked)
{
    TMessageBoxRequest request = asked;
    if (request.Caption.IsEmpty()) request.Caption = MessageBoxTitle(request.Type);

    TMessageBoxPresenter presenter;
    {
        std::lock_guard lock(SeamMutex());
        if (currentResponder != nullptr) return currentResponder->Answer(request);
        presenter = Presenter();
    }
    if (presenter) return Present(presenter, request);

    std::cerr << ToUtf8(request.Caption) << " : " << ToUtf8(request.Message) << std::endl;
    return request.DefaultAnswer();
}

TMessageBoxPresenter SetMessageBoxPresenter(TMessageBoxPresenter presenter)
{
    std::lock_guard lock(SeamMutex());
    std::swap(Presenter(), presenter);
    return presenter;
}

TMessageBoxResponder::TMessageBoxResponder(std::vector<TModalResult> answers) : answers_(std::move(answers))
{
    Install();
}

TMessageBoxResponder::TMessageBoxResponder(TAnswer answer) : answer_(std::move(answer))
{
    Install();
}

void TMessageBoxResponder::Install()
{
    std::lock_guard lock(SeamMutex());
    previous_ = currentResponder;
    currentResponder = this;
}

TMessageBoxResponder::~TMessageBoxResponder()
{
    std::lock_guard lock(SeamMutex());
    currentResponder = previous_;
}

std::vector<TMessageBoxRequest> TMessageBoxResponder::Requests() const
{
    std::lock_guard lock(SeamMutex());
    return requests_;
}

// Called with the seam locked, which also keeps the responder alive while it answers.
TModalResult TMessageBoxResponder::Answer(const TMessageBoxRequest& request)
{
    requests_.push_back(request);
    if (answer_) return answer_(request);
    if (requests_.size() <= answers_.size()) return answers_[requests_.size() - 1];
    return request.DefaultAnswer();
}
