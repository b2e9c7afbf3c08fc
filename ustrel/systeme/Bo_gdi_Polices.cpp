#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/systeme/Bo_gdi_Interne.h"

#include "platform/Codepage.h"

#include <algorithm>
#include <cstring>

namespace {

// The five integers (cut to the destination's width, or sign-extended) and the eight bytes.
template <typename A, typename B>
void CopieNombres(const A& src, B& dst)
{
    using Entier = decltype(dst.lfHeight);
    dst.lfHeight = static_cast<Entier>(src.lfHeight);
    dst.lfWidth = static_cast<Entier>(src.lfWidth);
    dst.lfEscapement = static_cast<Entier>(src.lfEscapement);
    dst.lfOrientation = static_cast<Entier>(src.lfOrientation);
    dst.lfWeight = static_cast<Entier>(src.lfWeight);
    dst.lfItalic = src.lfItalic;
    dst.lfUnderline = src.lfUnderline;
    dst.lfStrikeOut = src.lfStrikeOut;
    dst.lfCharSet = src.lfCharSet;
    dst.lfOutPrecision = src.lfOutPrecision;
    dst.lfClipPrecision = src.lfClipPrecision;
    dst.lfQuality = src.lfQuality;
    dst.lfPitchAndFamily = src.lfPitchAndFamily;
}

template <typename A, typename B>
bool MemesOctets(const A& a, const B& b)
{
    return a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
           a.lfCharSet == b.lfCharSet && a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily;
}

bool MemesEntiers(const LOGFONTA& a, const LOGFONTA& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight;
}

AnsiString NomPolice(const char (&nom)[32])
{
    return AnsiString(nom, static_cast<int>(strnlen(nom, sizeof nom)));
}

void CopieNom(const char* source, char (&nom)[32])
{
    std::memset(nom, 0, sizeof nom);
    if (source) std::strncpy(nom, source, sizeof nom - 1);
}

int Divise(int valeur, float echelle)
{
    return Tronque(static_cast<float>(valeur) / echelle);
}

}  // namespace

TLogFontColor::TLogFontColor()
{
    lfHeight = -16;
    lfWeight = 400;
    CopieNom("Arial", lfFaceName);
}

TLogFontColor::TLogFontColor(TFont* font)
{
    SetFont(font, Couleur, *this);
}

void TLogFontColor::GetFont(TFont* font) const
{
    LogFontColor_to_Font(font, *this, 96);
}

bool TLogFontColor::operator!=(const TLogFontColor& autre) const
{
    return !(MemesEntiers(*this, autre) && MemesOctets(*this, autre) &&
             NomPolice(lfFaceName) == NomPolice(autre.lfFaceName) && Couleur == autre.Couleur);
}

void InitLogFont(LOGFONTA& lf, int hauteur, const char* police, int jeu, bool vertical)
{
    lf = LOGFONTA();
    lf.lfHeight = hauteur;
    lf.lfEscapement = lf.lfOrientation = vertical ? 900 : 0;
    lf.lfWeight = 400;
    lf.lfCharSet = static_cast<uint8_t>(jeu);
    lf.lfQuality = 2;
    CopieNom(police, lf.lfFaceName);
}

bool DifferentLogFont(const LOGFONTA& a, const LOGFONTA& b)
{
    return UpperCase(NomPolice(a.lfFaceName)) != UpperCase(NomPolice(b.lfFaceName)) || !MemesEntiers(a, b) ||
           !MemesOctets(a, b);
}

bool operator==(const LOGFONTA& a, const LOGFONTA& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement;
}

void ConvLogFont1632(const tagLOGFONT16& src, LOGFONTA& dst)
{
    CopieNombres(src, dst);
    std::memcpy(dst.lfFaceName, src.lfFaceName, sizeof dst.lfFaceName);
}

void ConvLogFont3216(const LOGFONTA& src, tagLOGFONT16& dst)
{
    CopieNombres(src, dst);
    std::memcpy(dst.lfFaceName, src.lfFaceName, sizeof dst.lfFaceName);
}

void SetFont(TFont* font, TColor& couleur, LOGFONTA& lf)
{
    lf = font->Handle();
    lf.lfCharSet = 1;
    if (font->PixelsPerInch != 96) lf.lfHeight = MulDiv(lf.lfHeight, 96, font->PixelsPerInch);
    couleur = font->Color;
}

void SetFont(TFont* font, TColor& couleur, LOGFONTW& lf)
{
    LOGFONTA a;
    SetFont(font, couleur, a);
    lf = LOGFONTW();
    CopieNombres(a, lf);
    const UnicodeString nom = font->Name.IsEmpty() ? ToUnicode(NomPolice(a.lfFaceName)) : font->Name;
    std::copy_n(nom.c_str(), std::min<int>(nom.Length(), 31), lf.lfFaceName);
}

void GetFont(TFont* font, const TColor& couleur, const LOGFONTA& lf)
{
    font->Name = ToUnicode(NomPolice(lf.lfFaceName));
    font->Charset = 1;
    font->Height = MulDiv(lf.lfHeight, font->PixelsPerInch, 96);
    font->Style = (lf.lfWeight > 400 ? fsBold : 0) | (lf.lfItalic == 1 ? fsItalic : 0) |
                  (lf.lfUnderline == 1 ? fsUnderline : 0) | (lf.lfStrikeOut == 1 ? fsStrikeOut : 0);
    if (lf.lfPitchAndFamily & 1)
        font->Pitch = fpFixed;
    else if (lf.lfPitchAndFamily & 2)
        font->Pitch = fpVariable;
    font->Color = couleur;
}

void Font_to_LogFontColor(TFont* font, TLogFontColor& lfc, int)
{
    SetFont(font, lfc.Couleur, lfc);
}

void LogFontColor_to_Font(TFont* font, const TLogFontColor& lfc, int ppp)
{
    font->PixelsPerInch = ppp;
    font->SetHandle(lfc);
    font->Color = lfc.Couleur;
    font->Height = MulDiv(font->Height, ppp, 96);
}

HFONT CreerEtFixeFont(TCanvas* canvas, const LOGFONTA& lf)
{
    HFONT precedente = canvas->Font;
    canvas->Font.SetHandle(lf);
    return precedente;
}

HFONT CreerEtFixeFont(TCanvas* canvas, const LOGFONTA& lf, TColor couleur)
{
    HFONT precedente = canvas->Font;
    canvas->Font.Color = couleur;
    canvas->Font.SetHandle(lf);
    return precedente;
}

void FixeEtSupprimeFont(TCanvas* canvas, const HFONT& precedente)
{
    canvas->Font = precedente;
}

int CalcHautBaseline(TCanvas* canvas, float echelle)
{
    return Divise(canvas->TextMetrics().tmAscent, echelle);
}

int CalcHauteurPolice(TCanvas* canvas, float echelle)
{
    return Divise(canvas->TextMetrics().tmHeight, echelle);
}

int CalcHauteurGlobalePolice(TCanvas* canvas, float echelle)
{
    const TTextMetric tm = canvas->TextMetrics();
    return Divise(tm.tmHeight + tm.tmInternalLeading + tm.tmExternalLeading, echelle);
}

int CalcLargeurMoyennePolice(TCanvas* canvas, float echelle)
{
    return Divise(canvas->TextMetrics().tmAveCharWidth, echelle);
}

int CalcHauteurControl(TCanvas* canvas)
{
    // Qt lays windows out in pixels of 96 per inch and scales them itself.
    constexpr int ppiFenetres = 96;
    return canvas->TextMetrics().tmHeight + MulDiv(6, ppiFenetres, 96);
}

TSize CalcTailleTexte(TCanvas* canvas, const UnicodeString& texte, float echelle)
{
    const TSize t = canvas->TextExtent(texte);
    return {Divise(t.cx, echelle), Divise(t.cy, echelle)};
}

TSize CalcTailleTexte(TCanvas* canvas, const char* texte, float echelle)
{
    return CalcTailleTexte(canvas, ToUnicode(AnsiString(texte)), echelle);
}

void TronqueChaine(UnicodeString& texte, UnicodeString& ligne, TRect r, TCanvas* canvas, float echelle, bool abreger)
{
    QString& t = texte.q();
    const auto tient = [&](const QString& candidat) {
        return r.right - r.left > CalcTailleTexte(canvas, UnicodeString(candidat), echelle).cx;
    };
    const auto separateur = [](QChar c) { return c == u' ' || c == u'-' || c == u'.'; };

    qsizetype cr = t.indexOf(u'\r'), lf = t.indexOf(u'\n');
    if (cr < 0) cr = lf;
    if (lf < 0) lf = cr;
    QString l = cr >= 0 ? t.left(std::min(cr, lf)) : t;

    bool premierTour = true, motTrouve = false, coupeTrouvee = false;
    QString mot, coupe;
    while (!motTrouve && !l.isEmpty()) {
        const QChar ch = l.back();
        if ((premierTour || separateur(ch)) && !abreger) {
            if (tient(l)) {
                mot = l;
                motTrouve = true;
            }
        } else if (!coupeTrouvee) {
            QString candidat = l;
            if (!premierTour && ch != u' ' && ch != u'.') {
                if (ch == u'-') candidat.chop(1);
                if (candidat.size() >= 2) candidat += u'.';
            }
            if (tient(candidat)) {
                coupe = candidat;
                coupeTrouvee = true;
            }
        }
        l.chop(1);
        premierTour = false;
    }

    if (motTrouve) {
        ligne = mot;
        t.remove(0, mot.size());
    } else {
        ligne = coupe;
        qsizetype n = coupe.size();
        // The full stop added to a cut word takes the place of a character still to be written.
        if (n > 0 && n <= t.size() && t[n - 1] != coupe.back()) --n;
        if (n >= 1) t.remove(0, n);
    }
    if (t.startsWith(u"\r\n") || t.startsWith(u"\n\r"))
        t.remove(0, 2);
    else if (t.startsWith(u'\r') || t.startsWith(u'\n'))
        t.remove(0, 1);
}
