#pragma once
// Mail with one attachment, sent by the maker's mail web service: one multipart POST that carries
// the recipient, the subject, the body, the file and the identification texts stored beforehand
// by SetEnvMailAuth. The request is synchronous: the calling thread waits (a connection that
// cannot be made within 30 seconds, or a transfer stalled for two minutes, fails).
//
// The service host is the setting ServiceMailHoteValeur of ServiceMailCle (current user): a host
// name, reached by HTTPS, or a whole base address with its scheme ("http://127.0.0.1:8080").
// The contact address sent as the sender's name is the setting ServiceMailContactValeur.
//
// Every outcome but a sent request is returned and written to the general log.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <QStringList>

inline constexpr const char16_t* ServiceMailCle = u"Software\\VORZ\\Trovalinde2027";
inline constexpr const char16_t* ServiceMailHoteValeur = u"Hote services web";
inline constexpr const char16_t* ServiceMailContactValeur = u"Adresse contact";

enum TEnvMailStatut {
    emEnvoye,              // the service accepted the request
    emSansDestinataire,    // nothing sent: no recipient
    emSansIdentification,  // nothing sent: client, serial or machine text missing
    emServiceInconnu,      // nothing sent: no service host set
    emErreurReseau,        // no answer from the service (network, refused connection, TLS)
    emErreurService,       // the service answered with an HTTP error status
};

// Stores the identification texts that every mail carries. Thread-safe.
void SetEnvMailAuth(const AnsiString& client, const AnsiString& serial, const AnsiString& machine,
                    const AnsiString& sender);
// The attachment is sent when its path names an existing file; an empty body is left out, as is
// a blank sender address.
TEnvMailStatut EnvMailWAttach(const AnsiString& recipient, const AnsiString& subject, const AnsiString& body,
                              const AnsiString& attachment);
// The service's address for these program arguments (the program's name first): the development
// page when the first argument is "next". Empty when no host is set.
UnicodeString AdresseServiceMail(const QStringList& arguments);
