#pragma once
// The XML side file N.xin of a genealogy folder: named text values outside the database, as
// section/key pairs under the root "XmlForTrovalinde". The genealogy identifier lives there
// (section "LienIdPers", key "IdGenea"). The file is saved after every write and when the
// object goes; saving failures are swallowed and the values stay in memory.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <memory>

class TGestFichier;
namespace pugi {
class xml_document;
}

class TFicXml {
public:
    TFicXml(TGestFichier* owner, bool creation, const UnicodeString& nomFichier = UnicodeString());
    ~TFicXml();
    TFicXml(const TFicXml&) = delete;
    TFicXml& operator=(const TFicXml&) = delete;

    AnsiString ReadString(const AnsiString& section, const AnsiString& cle, const AnsiString& defaut);
    void WriteString(const AnsiString& section, const AnsiString& cle, const AnsiString& valeur);

private:
    bool Sauve();

    std::unique_ptr<pugi::xml_document> document_;
    TGestFichier* owner_;
    UnicodeString chemin_;  // empty: the document could not be given a file
};
