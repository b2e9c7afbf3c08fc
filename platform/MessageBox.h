#pragma once
// The common message box of the system: every warning, error, information and question that a
// deliverable asks goes through ShowMessageRequest. Who answers, first found:
//   1. a responder (TMessageBoxResponder), which tests install to answer without a window and to
//      record what was asked;
//   2. the presenter, the real dialog, registered once by the windowed programs;
//   3. nobody (a console program): the message goes to stderr and the default button answers.
// ShowMessageRequest may be called from any thread, but no window is ever shown from a worker:
// the presenter always runs on the main thread. A worker's request waits, blocked, until the main
// thread has answered it, so the main thread must never wait for that worker while it asks.

#include "platform/UnicodeString.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// Modal results, numbered as they are stored and compared in the system.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;
inline constexpr TModalResult mrClose = 11;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons, in the order the dialog shows them; each one is a flag of a button set.
enum TMsgDlgBtn : uint32_t {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
    mbClose = 1u << 11,
};

class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(TMsgDlgBtn button) : bits_(button) {}
    constexpr bool Contains(TMsgDlgBtn button) const { return (bits_ & button) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    friend constexpr TMsgDlgButtons operator|(TMsgDlgButtons a, TMsgDlgButtons b) { return Bits(a.bits_ | b.bits_); }
    friend constexpr bool operator==(TMsgDlgButtons a, TMsgDlgButtons b) = default;

private:
    static constexpr TMsgDlgButtons Bits(uint32_t bits)
    {
        TMsgDlgButtons set;
        set.bits_ = bits;
        return set;
    }
    uint32_t bits_ = 0;
};
constexpr TMsgDlgButtons operator|(TMsgDlgBtn a, TMsgDlgBtn b) { return TMsgDlgButtons(a) | TMsgDlgButtons(b); }

// Every button, in the dialog's order.
inline constexpr TMsgDlgBtn AllMsgDlgButtons[] = {mbYes, mbNo,      mbOK,       mbCancel, mbAbort, mbRetry,
                                                  mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose};

// The result a button gives (mrNone for mbHelp, which closes nothing).
TModalResult ModalResultOf(TMsgDlgBtn button);
// "Avertissement", "Erreur", "Information", "Confirmation"; empty for mtCustom, which keeps the
// standard title.
UnicodeString MessageBoxTitle(TMsgDlgType type);

struct TMessageBoxRequest {
    UnicodeString Message;
    TMsgDlgType Type = mtInformation;
    // The window title; ShowMessageRequest fills it from Type when it is empty.
    UnicodeString Caption;
    TMsgDlgButtons Buttons = mbOK;
    // Buttons chosen by the caller, result to caption, shown in ascending order of their
    // results instead of Buttons.
    std::map<TModalResult, UnicodeString> CustomButtons;
    // The answer of the button that has the focus; mrNone lets the buttons decide.
    TModalResult DefaultResult = mrNone;

    // DefaultResult when set; else the first custom button; else OK, then Yes, then the first
    // button of the set that closes the box.
    TModalResult DefaultAnswer() const;
};

TModalResult ShowMessageRequest(const TMessageBoxRequest& request);

// The real dialog: called on the main thread only, returns the result of the button chosen.
using TMessageBoxPresenter = std::function<TModalResult(const TMessageBoxRequest&)>;
// Returns the presenter it replaces.
TMessageBoxPresenter SetMessageBoxPresenter(TMessageBoxPresenter presenter);

// Answers every request while it exists, in place of any window, and records them; the one it
// replaced comes back when it is destroyed (responders nest as scopes do). It answers on the
// asking thread.
class TMessageBoxResponder {
public:
    using TAnswer = std::function<TModalResult(const TMessageBoxRequest&)>;

    // Gives the answers in order, then each request's default answer.
    explicit TMessageBoxResponder(std::vector<TModalResult> answers = {});
    explicit TMessageBoxResponder(TAnswer answer);
    ~TMessageBoxResponder();
    TMessageBoxResponder(const TMessageBoxResponder&) = delete;
    TMessageBoxResponder& operator=(const TMessageBoxResponder&) = delete;

    // What was asked, in order, with the captions filled.
    std::vector<TMessageBoxRequest> Requests() const;

private:
    friend TModalResult ShowMessageRequest(const TMessageBoxRequest& request);
    void Install();
    TModalResult Answer(const TMessageBoxRequest& request);

    std::vector<TModalResult> answers_;
    TAnswer answer_;
    std::vector<TMessageBoxRequest> requests_;
    TMessageBoxResponder* previous_ = nullptr;
};
