#include "ustrel/systeme/Envmailwattach.h"

#include "ustrel/systeme/Bo_disk.h"

#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Registry.h"

#include <QFile>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>
#include <vector>

namespace {

// A one-request HTTP server on 127.0.0.1: it takes the first request that comes within the wait,
// answers it with the status given and stops.
class TServeurLocal {
public:
    explicit TServeurLocal(int statut, int attenteMs = 10000) : statut_(statut)
    {
        ecoute_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(ecoute_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
        socklen_t taille = sizeof adresse;
        getsockname(ecoute_, reinterpret_cast<sockaddr*>(&adresse), &taille);
        port_ = ntohs(adresse.sin_port);
        listen(ecoute_, 1);
        fil_ = std::thread([this, attenteMs] { Sert(attenteMs); });
    }
    ~TServeurLocal()
    {
        if (fil_.joinable()) fil_.join();
        close(ecoute_);
    }
    int Port() const { return port_; }
    // What was received, once the server has stopped.
    const std::string& Requete()
    {
        if (fil_.joinable()) fil_.join();
        return requete_;
    }

private:
    static bool Attend(int fd, int ms)
    {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, ms) == 1;
    }

    void Sert(int attenteMs)
    {
        if (!Attend(ecoute_, attenteMs)) return;
        const int client = accept(ecoute_, nullptr, nullptr);
        if (client < 0) return;
        size_t finEntetes = std::string::npos;
        size_t longueur = 0;
        bool continuer = false;
        char tampon[8192];
        while (Attend(client, 5000)) {
            const ssize_t lus = recv(client, tampon, sizeof tampon, 0);
            if (lus <= 0) break;
            requete_.append(tampon, static_cast<size_t>(lus));
            if (finEntetes == std::string::npos && (finEntetes = requete_.find("\r\n\r\n")) != std::string::npos) {
                std::string entetes = requete_.substr(0, finEntetes);
                std::transform(entetes.begin(), entetes.end(), entetes.begin(), [](unsigned char c) { return std::tolower(c); });
                if (const size_t p = entetes.find("content-length:"); p != std::string::npos)
                    longueur = std::stoul(entetes.substr(p + 15));
                continuer = entetes.find("expect: 100-continue") != std::string::npos;
                if (continuer) Envoie(client, "HTTP/1.1 100 Continue\r\n\r\n");
            }
            if (finEntetes != std::string::npos && requete_.size() >= finEntetes + 4 + longueur) break;
        }
        Envoie(client, "HTTP/1.1 " + std::to_string(statut_) + " Reponse\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        close(client);
    }

    static void Envoie(int fd, const std::string& texte) { send(fd, texte.data(), texte.size(), MSG_NOSIGNAL); }

    int statut_;
    int ecoute_ = -1;
    int port_ = 0;
    std::thread fil_;
    std::string requete_;
};

struct TPartie {
    std::string nom;
    std::string entetes;
    std::string contenu;
};

// The parts of a multipart/form-data request, in order.
std::vector<TPartie> Parties(const std::string& requete)
{
    const size_t finEntetes = requete.find("\r\n\r\n");
    const size_t b = requete.find("boundary=");
    if (finEntetes == std::string::npos || b == std::string::npos) return {};
    const std::string frontiere = "--" + requete.substr(b + 9, requete.find("\r\n", b) - b - 9);
    std::vector<TPartie> parties;
    size_t pos = requete.find(frontiere, finEntetes);
    while (pos != std::string::npos) {
        const size_t debut = pos + frontiere.size() + 2;
        const size_t suivante = requete.find(frontiere, debut);
        if (suivante == std::string::npos) break;
        const std::string bloc = requete.substr(debut, suivante - debut - 2);
        const size_t sep = bloc.find("\r\n\r\n");
        TPartie partie{"", bloc.substr(0, sep), bloc.substr(sep + 4)};
        const size_t n = partie.entetes.find("name=\"");
        partie.nom = partie.entetes.substr(n + 6, partie.entetes.find('"', n + 6) - n - 6);
        parties.push_back(partie);
        pos = suivante;
    }
    return parties;
}

std::vector<std::string> Noms(const std::vector<TPartie>& parties)
{
    std::vector<std::string> noms;
    for (const TPartie& p : parties) noms.push_back(p.nom);
    return noms;
}

void RegleService(const UnicodeString& hote)
{
    TRegistry registre;
    ASSERT_TRUE(registre.OpenKey(ServiceMailCle, true));
    registre.WriteString(ServiceMailHoteValeur, hote);
    registre.WriteString(ServiceMailContactValeur, u"contact@exemple.fr");
}

UnicodeString Local(int port) { return u"http://127.0.0.1:" + UnicodeString::IntToStr(port); }

QString Journal()
{
    QFile f(DefaultLogFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(EnvMailWAttach, PostsEveryFieldInOrder)
{
    const QString piece = TempFolder().q() + u"/arbre.txt"_qs;
    {
        QFile f(piece);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenu joint");
    }
    TServeurLocal serveur(200);
    RegleService(Local(serveur.Port()));
    SetEnvMailAuth("C1", "S2", "M3", " exp@exemple.fr ");
    EXPECT_EQ(EnvMailWAttach("dest@exemple.fr", ANSI("Arbre généalogique"), ANSI("Bonjour,\r\nvoici l'été"),
                             ToAnsi(piece)),
              emEnvoye);
    const std::string requete = serveur.Requete();
    EXPECT_EQ(requete.rfind("POST /services/ia/services.php HTTP/1.1\r\n", 0), 0u);
    const auto parties = Parties(requete);
    ASSERT_EQ(Noms(parties), (std::vector<std::string>{"type_query", "expediteur_nom", "expediteur_email",
                                                       "destinataire_email", "objet", "corps_txt",
                                                       "pieces_jointes[]", "client", "serie", "mac"}));
    EXPECT_EQ(parties[0].contenu, "SEND_MAIL");
    EXPECT_EQ(parties[1].contenu, "contact@exemple.fr");
    EXPECT_EQ(parties[2].contenu, " exp@exemple.fr ");  // sent untrimmed
    EXPECT_EQ(parties[3].contenu, "dest@exemple.fr");
    EXPECT_EQ(parties[4].contenu, "Arbre g\xC3\xA9n\xC3\xA9" "alogique");
    EXPECT_EQ(parties[5].contenu, "Bonjour,\r\nvoici l'\xC3\xA9t\xC3\xA9");
    EXPECT_NE(parties[5].entetes.find("Content-Type: text/plain; charset=utf-8"), std::string::npos);
    EXPECT_NE(parties[5].entetes.find("Content-Transfer-Encoding: 8bit"), std::string::npos);
    EXPECT_NE(parties[6].entetes.find("filename=\"arbre.txt\""), std::string::npos);
    EXPECT_NE(parties[6].entetes.find("Content-Type: text/plain"), std::string::npos);
    EXPECT_EQ(parties[6].contenu, "contenu joint");
    EXPECT_EQ(parties[7].contenu, "C1");
    EXPECT_EQ(parties[8].contenu, "S2");
    EXPECT_EQ(parties[9].contenu, "M3");
}

TEST(EnvMailWAttach, OptionalFieldsLeftOut)
{
    struct TCas {
        const char* nom;
        AnsiString expediteur;
        AnsiString piece;
    };
    const TCas cas[] = {
        {"blank sender, missing attachment", "   ", "/absent/arbre.txt"},
        {"empty sender, blank attachment path", "", "  "},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        TServeurLocal serveur(200);
        RegleService(Local(serveur.Port()));
        SetEnvMailAuth("C1", "S2", "M3", c.expediteur);
        EXPECT_EQ(EnvMailWAttach("dest@exemple.fr", "Objet", "", c.piece), emEnvoye);
        EXPECT_EQ(Noms(Parties(serveur.Requete())),
                  (std::vector<std::string>{"type_query", "expediteur_nom", "destinataire_email", "objet", "client",
                                            "serie", "mac"}));
    }
}

TEST(EnvMailWAttach, NothingSentWithoutRecipientIdentificationOrService)
{
    struct TCas {
        const char* nom;
        AnsiString destinataire;
        AnsiString client;
        bool service;
        TEnvMailStatut statut;
    };
    const TCas cas[] = {
        {"blank recipient", " \t ", "C1", true, emSansDestinataire},
        {"blank client text", "dest@exemple.fr", "  ", true, emSansIdentification},
        {"no service host", "dest@exemple.fr", "C1", false, emServiceInconnu},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        TServeurLocal serveur(200, 300);
        RegleService(c.service ? Local(serveur.Port()) : UnicodeString());
        SetEnvMailAuth(c.client, "S2", "M3", "");
        EXPECT_EQ(EnvMailWAttach(c.destinataire, "Objet", "Corps", ""), c.statut);
        EXPECT_TRUE(serveur.Requete().empty());
    }
}

TEST(EnvMailWAttach, FailuresAreReturnedAndLogged)
{
    SetEnvMailAuth("C1", "S2", "M3", "");
    {
        TServeurLocal serveur(500);
        RegleService(Local(serveur.Port()));
        EXPECT_EQ(EnvMailWAttach("dest@exemple.fr", "Objet", "Corps", ""), emErreurService);
        EXPECT_FALSE(serveur.Requete().empty());
    }
    EXPECT_TRUE(Journal().contains(u"Envoi du mail impossible"_qs));
    EXPECT_TRUE(Journal().contains(u"statut HTTP 500"_qs));

    int port = 0;
    {
        TServeurLocal ferme(200, 0);  // its port is free again once it is gone
        port = ferme.Port();
    }
    RegleService(Local(port));
    EXPECT_EQ(EnvMailWAttach("dest@exemple.fr", "Objet", "Corps", ""), emErreurReseau);
}

TEST(EnvMailWAttach, ServiceAddress)
{
    RegleService(u"services.exemple.fr");
    EXPECT_EQ(AdresseServiceMail({u"trovalinde"_qs}), u"https://services.exemple.fr/services/ia/services.php");
    EXPECT_EQ(AdresseServiceMail({u"trovalinde"_qs, u"next"_qs}),
              u"https://services.exemple.fr/services/ia/services_dev.php");
    EXPECT_EQ(AdresseServiceMail({u"trovalinde"_qs, u"Next"_qs}), u"https://services.exemple.fr/services/ia/services.php");
    EXPECT_EQ(AdresseServiceMail({u"trovalinde"_qs, u"x"_qs, u"next"_qs}),
              u"https://services.exemple.fr/services/ia/services.php");
    RegleService(u"http://127.0.0.1:8080");
    EXPECT_EQ(AdresseServiceMail({}), u"http://127.0.0.1:8080/services/ia/services.php");
    RegleService(u"");
    EXPECT_TRUE(AdresseServiceMail({}).IsEmpty());
}

}  // namespace
