#include "corvane/fichier/Gest_fic_Xml.h"

#include "corvane/fichier/Gest_fic.h"
#include "platform/Codepage.h"

#include <QFileInfo>

#include <pugixml.hpp>

namespace {

const char* const NomRacine = "XmlForTrovalinde";

// Element names and values are kept in UTF-8 in the document; callers speak cp1252.
std::string Utf8(const AnsiString& texte)
{
    return ToUnicode(texte).q().toStdString();
}

std::wstring CheminFichier(const UnicodeString& chemin)
{
    return chemin.q().toStdWString();
}

}  // namespace

TFicXml::TFicXml(TGestFichier* owner, bool creation, const UnicodeString& nomFichier)
    : document_(std::make_unique<pugi::xml_document>()), owner_(owner)
{
    UnicodeString chemin = nomFichier;
    if (chemin.IsEmpty()) {
        chemin = owner_->FabriqueNomFichier(TGestFichier::tfXml);
        if (!QFileInfo::exists(chemin))
            creation = true;
    }
    if (!creation) {
        // A side file that cannot be read is replaced by a new, empty one.
        const pugi::xml_parse_result lu = document_->load_file(CheminFichier(chemin).c_str());
        if (lu && document_->child(NomRacine))
            chemin_ = chemin;
        else {
            document_->reset();
            creation = true;
        }
    }
    if (creation) {
        document_->append_child(NomRacine);
        chemin_ = chemin;
        if (!Sauve())
            chemin_ = UnicodeString();
    }
}

TFicXml::~TFicXml()
{
    Sauve();
}

bool TFicXml::Sauve()
{
    if (chemin_.IsEmpty())
        return false;
    return document_->save_file(CheminFichier(chemin_).c_str(), "  ", pugi::format_default, pugi::encoding_utf8);
}

AnsiString TFicXml::ReadString(const AnsiString& section, const AnsiString& cle, const AnsiString& defaut)
{
    const pugi::xml_node noeud = document_->child(NomRacine).child(Utf8(section).c_str()).child(Utf8(cle).c_str());
    if (!noeud)
        return defaut;
    return ToAnsi(UnicodeString(QString::fromStdString(noeud.text().get())));
}

void TFicXml::WriteString(const AnsiString& section, const AnsiString& cle, const AnsiString& valeur)
{
    pugi::xml_node racine = document_->child(NomRacine);
    if (!racine)
        racine = document_->append_child(NomRacine);
    pugi::xml_node noeudSection = racine.child(Utf8(section).c_str());
    if (!noeudSection)
        noeudSection = racine.append_child(Utf8(section).c_str());
    pugi::xml_node noeudCle = noeudSection.child(Utf8(cle).c_str());
    if (!noeudCle)
        noeudCle = noeudSection.append_child(Utf8(cle).c_str());
    noeudCle.text().set(Utf8(valeur).c_str());
    Sauve();
}
