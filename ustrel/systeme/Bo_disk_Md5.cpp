// MD5 digests of data and of files.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"

#include <QFile>

#include <openssl/evp.h>

#include <algorithm>

namespace {

EVP_MD_CTX* Contexte(md5_state_t* state) { return static_cast<EVP_MD_CTX*>(state->context); }

// The digest of a whole file as text; empty when any part of it could not be read.
QString Md5Fichier(const UnicodeString& path)
{
    QFile fichier(path);
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    md5_state_t etat;
    md5_init(&etat);
    if (etat.context == nullptr) return {};
    char morceau[65536];
    qint64 lus = 0;
    while ((lus = fichier.read(morceau, sizeof morceau)) > 0)
        md5_append(&etat, reinterpret_cast<const md5_byte_t*>(morceau), static_cast<int>(lus));
    md5_byte_t digest[16];
    md5_finish(&etat, digest);
    if (lus < 0) return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), sizeof digest).toHex());
}

} // namespace

extern "C" {

void md5_init(md5_state_t* state)
{
    EVP_MD_CTX* contexte = EVP_MD_CTX_new();
    if (contexte != nullptr && EVP_DigestInit_ex(contexte, EVP_md5(), nullptr) != 1) {
        EVP_MD_CTX_free(contexte);
        contexte = nullptr;
    }
    state->context = contexte;
}

void md5_append(md5_state_t* state, const md5_byte_t* data, int count)
{
    if (count > 0 && state->context != nullptr) EVP_DigestUpdate(Contexte(state), data, static_cast<size_t>(count));
}

void md5_finish(md5_state_t* state, md5_byte_t digest[16])
{
    unsigned int taille = 0;
    if (state->context == nullptr || EVP_DigestFinal_ex(Contexte(state), digest, &taille) != 1)
        std::fill(digest, digest + 16, md5_byte_t{0});
    EVP_MD_CTX_free(Contexte(state));
    state->context = nullptr;
}

} // extern "C"

UnicodeString IntegriteFichier(const UnicodeString& path, bool withExtension)
{
    if (!FichierExiste(path)) return UnicodeString();
    const UnicodeString digest = Md5Fichier(path);
    if (digest.IsEmpty() || !withExtension) return digest;
    const UnicodeString extension = bo_disk::Extension(path);
    const UnicodeString majuscules = UpperCase(extension);
    if (majuscules == u".JPEG") return digest + u".jpg";
    if (majuscules == u".TIFF") return digest + u".tif";
    return digest + extension;
}
