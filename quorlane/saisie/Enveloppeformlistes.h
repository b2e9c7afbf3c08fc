#pragma once
// The holder of the one value-list window of the process: it creates and frees the window and
// hands it from entry field to entry field.

#include "platform/UnicodeString.h"

#include <QObject>

#include <memory>

class TFormListes;

class TEnveloppeFormListes : public QObject {
    Q_OBJECT
public:
    TEnveloppeFormListes(QObject* owner, const UnicodeString& key);
    ~TEnveloppeFormListes() override;

    // Creates the window, hidden, attached to no field.
    bool Create();
    bool Destroy();
    // Gives the window back from the field that holds it: the field gets its width back, the
    // window no longer serves it and is closed. Nothing when no field holds it.
    void Liberation();
    TFormListes* FormListes() const { return formListes_.get(); }
    // Called by the window when it is destroyed by someone else.
    void OublierFenetre(TFormListes* window);

private:
    UnicodeString cle_;
    std::unique_ptr<TFormListes> formListes_;
};
