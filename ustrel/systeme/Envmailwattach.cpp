#include "ustrel/systeme/Envmailwattach.h"

#include "ustrel/systeme/Bo_disk.h"

#include "platform/Codepage.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace {

struct TIdentification {
    UnicodeString Client;
    UnicodeString Serie;
    UnicodeString Machine;
    UnicodeString Expediteur;
};

std::mutex& VerrouIdentification()
{
    static std::mutex verrou;
    return verrou;
}

TIdentification& Identification()
{
    static TIdentification identification;
    return identification;
}

UnicodeString Reglage(const char16_t* nom)
{
    try {
        TRegistry registre(KEY_READ);
        return registre.OpenKeyReadOnly(ServiceMailCle) ? registre.ReadString(nom).Trim() : UnicodeString();
    } catch (const std::exception&) {
        return {};
    }
}

TEnvMailStatut Echec(TEnvMailStatut statut, const UnicodeString& raison)
{
    AddLog(u"Envoi du mail impossible : " + raison);
    return statut;
}

struct TLibereCurl {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TLibereMime {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

curl_mimepart* Partie(curl_mime* mime, const char* nom, const UnicodeString& valeur)
{
    curl_mimepart* partie = curl_mime_addpart(mime);
    curl_mime_name(partie, nom);
    const std::string octets = ToUtf8(valeur);
    curl_mime_data(partie, octets.data(), octets.size());
    return partie;
}

// The reply is not looked at: only its status counts.
size_t IgnoreReponse(char*, size_t taille, size_t nombre, void*) { return taille * nombre; }

// Posts the form; emEnvoye, or why not (logged).
TEnvMailStatut PosteFormulaireMail(CURL* curl, const UnicodeString& adresse, curl_mime* formulaire)
{
    const std::string url = ToUtf8(adresse);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, formulaire);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 120L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreReponse);
    const CURLcode resultat = curl_easy_perform(curl);
    if (resultat != CURLE_OK)
        return Echec(emErreurReseau, adresse + u" : " + FromUtf8(curl_easy_strerror(resultat)));
    long statut = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &statut);
    if (statut >= 400) return Echec(emErreurService, adresse + u" : statut HTTP " + UnicodeString::IntToStr(statut));
    return emEnvoye;
}

}  // namespace

void SetEnvMailAuth(const AnsiString& client, const AnsiString& serial, const AnsiString& machine,
                    const AnsiString& sender)
{
    const std::lock_guard verrou(VerrouIdentification());
    Identification() = {ToUnicode(client), ToUnicode(serial), ToUnicode(machine), ToUnicode(sender)};
}

UnicodeString AdresseServiceMail(const QStringList& arguments)
{
    const UnicodeString hote = Reglage(ServiceMailHoteValeur);
    if (hote.IsEmpty()) return {};
    const bool avecSchema = hote.q().startsWith(u"http://"_qs) || hote.q().startsWith(u"https://"_qs);
    const bool developpement = arguments.size() > 1 && arguments.at(1) == u"next"_qs;
    return (avecSchema ? hote : u"https://" + hote) +
           (developpement ? u"/services/ia/services_dev.php" : u"/services/ia/services.php");
}

TEnvMailStatut EnvMailWAttach(const AnsiString& recipient, const AnsiString& subject, const AnsiString& body,
                              const AnsiString& attachment)
{
    if (recipient.Trim().IsEmpty()) return Echec(emSansDestinataire, u"pas de destinataire");
    TIdentification id;
    {
        const std::lock_guard verrou(VerrouIdentification());
        id = Identification();
    }
    if (id.Client.Trim().IsEmpty() || id.Serie.Trim().IsEmpty() || id.Machine.Trim().IsEmpty())
        return Echec(emSansIdentification, u"identification manquante");
    const QStringList arguments = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    const UnicodeString adresse = AdresseServiceMail(arguments);
    if (adresse.IsEmpty()) return Echec(emServiceInconnu, u"adresse du service non réglée");

    const std::unique_ptr<CURL, TLibereCurl> curl(curl_easy_init());
    if (!curl) return Echec(emErreurReseau, u"client HTTP indisponible");
    const std::unique_ptr<curl_mime, TLibereMime> formulaire(curl_mime_init(curl.get()));
    curl_mime* f = formulaire.get();
    Partie(f, "type_query", u"SEND_MAIL");
    Partie(f, "expediteur_nom", Reglage(ServiceMailContactValeur));
    if (!id.Expediteur.Trim().IsEmpty()) Partie(f, "expediteur_email", id.Expediteur);
    Partie(f, "destinataire_email", ToUnicode(recipient));
    Partie(f, "objet", ToUnicode(subject));
    if (!body.IsEmpty()) {
        curl_mimepart* corps = Partie(f, "corps_txt", ToUnicode(body));
        curl_mime_type(corps, "text/plain; charset=utf-8");
        curl_mime_encoder(corps, "8bit");
    }
    const UnicodeString fichier = ToUnicode(attachment.Trim());
    if (!fichier.IsEmpty() && QFileInfo(fichier).isFile()) {
        curl_mimepart* piece = curl_mime_addpart(f);
        curl_mime_name(piece, "pieces_jointes[]");
        // The file's name decides its content type.
        curl_mime_filedata(piece, QFile::encodeName(fichier).constData());
    }
    Partie(f, "client", id.Client);
    Partie(f, "serie", id.Serie);
    Partie(f, "mac", id.Machine);
    return PosteFormulaireMail(curl.get(), adresse, f);
}
