#include "ustrel/systeme/Stringgridcsvhelper.h"

#include "platform/AnsiString.h"
#include "platform/Codepage.h"
#include "platform/StringList.h"
#include "platform/Streams.h"

#include <QStringDecoder>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace {

constexpr char16_t LF = 10;
constexpr char16_t CR = 13;
constexpr char16_t Guillemet = 34;
constexpr char16_t Blanc = 32;

// The whole stream, read in steps that double (up to 16 MiB) so that a large file costs few reads.
std::string LitFlux(TStream& flux)
{
    constexpr int64_t PasMaximal = int64_t{1} << 24;
    std::string octets;
    for (int64_t pas = 1024;; pas = std::min(pas * 2, PasMaximal)) {
        const size_t avant = octets.size();
        octets.resize(avant + static_cast<size_t>(pas));
        const int64_t lus = flux.Read(octets.data() + avant, pas);
        octets.resize(avant + static_cast<size_t>(lus));
        if (lus < pas) break;
    }
    return octets;
}

// UTF-8 decoded whole: a U+FEFF that starts the bytes is text, the file's mark being already off.
QString DecodeUtf8(std::string_view octets, bool* erreur = nullptr)
{
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString texte = decodeur.decode(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
    if (erreur != nullptr) *erreur = decodeur.hasError();
    return texte;
}

QString DecodeUtf16(std::string_view octets, bool petitBoutiste)
{
    QString texte;
    const size_t unites = octets.size() / 2;
    texte.reserve(static_cast<qsizetype>(unites));
    for (size_t i = 0; i < unites; ++i) {
        const auto a = static_cast<unsigned char>(octets[2 * i]);
        const auto b = static_cast<unsigned char>(octets[2 * i + 1]);
        texte += QChar(petitBoutiste ? static_cast<char16_t>(a | (b << 8)) : static_cast<char16_t>((a << 8) | b));
    }
    return texte;
}

// The whole file decoded once, the encoding told by its byte-order mark or its zero bytes, else
// UTF-8 when it is valid UTF-8 holding accented letters, else Windows-1252. Only the mark is
// dropped: fields are cut from the decoded text, so none loses a character of its own.
QString DecodeFichier(std::string_view octets)
{
    if (octets.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(octets[0]);
        const auto b1 = static_cast<unsigned char>(octets[1]);
        if (b0 == 0xFF && b1 == 0xFE) return DecodeUtf16(octets.substr(2), true);
        if (b0 == 0xFE && b1 == 0xFF) return DecodeUtf16(octets.substr(2), false);
        if (b0 != 0 && b1 == 0) return DecodeUtf16(octets, true);
        if (b0 == 0 && b1 != 0) return DecodeUtf16(octets, false);
    }
    if (octets.starts_with("\xEF\xBB\xBF")) return DecodeUtf8(octets.substr(3));
    if (std::any_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        bool erreur = false;
        QString texte = DecodeUtf8(octets, &erreur);
        if (!erreur) return texte;
    }
    return ToUnicode(AnsiString(std::string(octets)));
}

// Cuts the text into records of fields and hands each record over.
class TDecoupeurCSV {
public:
    using TRappel = std::function<void(const TStringList&)>;
    TDecoupeurCSV(std::u16string_view texte, char16_t delimiteur, TRappel rappel)
        : texte_(texte), fin_(texte.size()), delimiteur_(delimiteur), rappel_(std::move(rappel))
    {
    }

    void Decoupe()
    {
        while (pos_ < fin_) {
            while (pos_ < fin_ && texte_[pos_] == Blanc) ++pos_;
            const size_t premierNonBlanc = pos_;
            pos_ = Prochain(pos_, true);
            if (pos_ >= fin_) break;
            const char16_t c = texte_[pos_];
            if (c == LF || c == CR) {
                FinEnregistrement();
            } else if (c == Guillemet && pos_ == premierNonBlanc) {
                ChampEntreGuillemets();
            } else if (c == Guillemet) {
                pos_ = Prochain(pos_ + 1, false);
                if (pos_ < fin_ && texte_[pos_] == delimiteur_)
                    FinChamp();
                else
                    FinEnregistrement();
            } else {
                FinChamp();
            }
        }
        if (EnAttente()) FinChamp();
        LivreEnregistrement();
    }

private:
    // The next separator (and quote, when asked) from a position; the end when there is none.
    size_t Prochain(size_t depuis, bool guillemetAussi) const
    {
        for (size_t i = depuis; i < fin_; ++i) {
            const char16_t c = texte_[i];
            if (c == LF || c == CR || c == delimiteur_ || (guillemetAussi && c == Guillemet)) return i;
        }
        return fin_;
    }

    bool EnAttente() const { return debut_ != pos_ || !champ_.empty(); }

    void FinChamp()
    {
        champ_.append(texte_.substr(debut_, pos_ - debut_));
        if (pos_ < fin_) ++pos_;
        debut_ = pos_;
        champs_.Add(QStringView(champ_).toString());
        champ_.clear();
    }

    void LivreEnregistrement()
    {
        if (champs_.Count() == 0) return;
        rappel_(champs_);
        champs_.Clear();
    }

    void FinEnregistrement()
    {
        const char16_t separateur = texte_[pos_];
        FinChamp();
        LivreEnregistrement();
        if (pos_ < fin_ && separateur == CR && texte_[pos_] == LF) ++pos_;
        debut_ = pos_;
    }

    void ChampEntreGuillemets()
    {
        ++pos_;
        debut_ = pos_;
        while (pos_ < fin_) {
            const size_t guillemet = texte_.find(Guillemet, pos_);
            if (guillemet == std::u16string_view::npos) {
                pos_ = fin_;
                break;
            }
            pos_ = guillemet;
            if (pos_ + 1 < fin_ && texte_[pos_ + 1] == Guillemet) {
                champ_.append(texte_.substr(debut_, pos_ + 1 - debut_));
                pos_ += 2;
                debut_ = pos_;
                continue;
            }
            ++pos_;
            while (pos_ < fin_ && texte_[pos_] == Blanc) ++pos_;
            if (pos_ < fin_ && texte_[pos_] != LF && texte_[pos_] != CR && texte_[pos_] != delimiteur_) continue;
            const bool surDelimiteur = pos_ < fin_ && texte_[pos_] == delimiteur_;
            size_t reprise = pos_ < fin_ ? pos_ + 1 : pos_;
            if (pos_ < fin_ && texte_[pos_] == CR && reprise < fin_ && texte_[reprise] == LF) ++reprise;
            pos_ = guillemet;
            FinChamp();
            if (!surDelimiteur) LivreEnregistrement();
            pos_ = debut_ = reprise;
            return;
        }
        // No closing quote: the field takes the rest of the text.
        if (EnAttente()) {
            FinChamp();
            LivreEnregistrement();
        }
        debut_ = pos_;
    }

    const std::u16string_view texte_;
    const size_t fin_;
    const char16_t delimiteur_;
    TRappel rappel_;
    size_t pos_ = 0;
    size_t debut_ = 0;
    std::u16string champ_;
    TStringList champs_;
};

}  // namespace

TStringGridCSVHelper::TStringGridCSVHelper(QTableWidget& grid, int fixedRows) : grid_(grid), fixedRows_(fixedRows) {}

void TStringGridCSVHelper::LoadFromCSVFile(const UnicodeString& AFilename, char ADelimiter, bool UseTitles,
                                           int FromLine, bool SkipEmptyLines)
{
    TFileStream fichier(AFilename, fmOpenRead | fmShareDenyWrite);
    LoadFromCSVStream(fichier, ADelimiter, UseTitles, FromLine, SkipEmptyLines);
}

void TStringGridCSVHelper::LoadFromCSVStream(TStream& AStream, char ADelimiter, bool UseTitles, int FromLine,
                                             bool SkipEmptyLines)
{
    plusLarge_ = 0;
    places_ = 0;
    courant_ = -1;
    // A shorter file must not show the cells of the one loaded before it.
    grid_.clearContents();
    const QString texte = DecodeFichier(LitFlux(AStream));
    if (!texte.isEmpty()) {
        // The delimiter is a character of the 8-bit code page, like the files of old.
        TDecoupeurCSV(std::u16string_view(reinterpret_cast<const char16_t*>(texte.utf16()), static_cast<size_t>(texte.size())),
                      AnsiCharToUnicode(ADelimiter),
                      [&](const TStringList& champs) { NewRecord(champs, UseTitles, FromLine, SkipEmptyLines); })
            .Decoupe();
    }
    grid_.setRowCount(RowOffset(UseTitles) + 1);
    grid_.setColumnCount(plusLarge_);
}

void TStringGridCSVHelper::NewRecord(const TStringList& fields, bool UseTitles, int FromLine, bool SkipEmptyLines)
{
    ++courant_;
    if (courant_ < FromLine || fields.Count() == 0) return;
    if (SkipEmptyLines && fields.Count() == 1 && fields.Strings(0).IsEmpty()) return;
    plusLarge_ = std::max(plusLarge_, fields.Count());
    if (grid_.columnCount() < plusLarge_) grid_.setColumnCount(plusLarge_);
    const bool titres = places_ == 0 && UseTitles;
    ++places_;
    const int ligne = titres ? 0 : RowOffset(UseTitles);
    if (ligne > grid_.rowCount() - 1) grid_.setRowCount(ligne + 20);
    for (int i = 0; i < fields.Count(); ++i) grid_.setItem(ligne, i, new QTableWidgetItem(fields.Strings(i)));
}

int TStringGridCSVHelper::RowOffset(bool UseTitles) const
{
    const int precedents = std::max(places_ - 1, 0);
    return UseTitles ? std::max(fixedRows_ - 1, 0) + precedents : precedents + fixedRows_;
}

void LoadCSVFileToGrid(QTableWidget& grid, const UnicodeString& fileName, char delimiter, bool useTitles)
{
    TStringGridCSVHelper(grid).LoadFromCSVFile(fileName, delimiter, useTitles, 0, true);
}
