#pragma once
// One line holding a title and a row of parts, each a caption and an edit box, for a value made
// of several pieces. The caller writes and reads each piece (GetEdit, SetEdit); the widths of the
// edit boxes follow relative sizes given per part.

#include "ustrel/systeme/Bo_menu.h"

#include "platform/AnsiString.h"
#include "platform/StringList.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstdint>
#include <vector>

class TMultiEdit : public QWidget {
    Q_OBJECT
public:
    explicit TMultiEdit(QWidget* parent = nullptr);
    ~TMultiEdit() override;

    int NombreMorceaux() const { return static_cast<int>(edits_.size()); }
    void SetNbMorceaux(int n);
    void SetTailleMorceaux(int n, const int16_t* tailles);
    // Part i from 0; a part that does not exist reads as empty and takes nothing.
    AnsiString GetEdit(int i) const;
    void SetEdit(int i, const AnsiString& texte);
    AnsiString GetTitre() const;
    void SetTitre(const AnsiString& titre);
    TStringList& GetLibellesChamps() { return libelles_; }
    void SetLibellesChamps(const TStrings& libelles);
    // Call after changing the caption list in place.
    void MajLibellesChamps(QObject* Sender);
    void AjustePosition();
    void Loaded() { AjustePosition(); }
    QLabel* Titre() const { return titre_; }
    QLabel* Libelle(int i) const;
    QLineEdit* Edit(int i) const;

    TNotifyEvent OnChangeEdits;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static QLabel* NouveauLibelle(QWidget* parent);
    void EditChange(QObject* Sender);

    static constexpr int kEcart = 5;
    QLabel* titre_;
    std::vector<int16_t> tailles_;
    std::vector<QLabel*> libellesParties_;
    std::vector<QLineEdit*> edits_;
    TStringList libelles_;
};
