#include "pramine/Vectimage.h"

#include "platform/Collation.h"
#include "platform/Exceptions.h"

namespace {

UnicodeString DossierMajuscule(const UnicodeString& nom)
{
    const int separateur = nom.LastDelimiter(u"/\\");
    return AnsiUpperCase(separateur > 0 ? nom.SubString(1, separateur - 1) : UnicodeString());
}

[[noreturn]] void ErreurIndex(int index)
{
    throw EListError(u"Index de liste hors limites (" + UnicodeString::IntToStr(index) + u")");
}

}  // namespace

TChampInfoImage::TChampInfoImage(const UnicodeString& nom, int tag, const UnicodeString& info1,
                                 const UnicodeString& info2, const UnicodeString& info3,
                                 const UnicodeString& info4, bool besoinIcone)
    : NomImage(nom), Tag(tag), BesoinIcone(besoinIcone)
{
    for (const UnicodeString* info : {&info1, &info2, &info3, &info4})
        if (!info->IsEmpty()) Infos.append(*info);
}

UnicodeString TChampInfoImage::GetInfo(int index) const
{
    if (index < 0) ErreurIndex(index);
    return index < Infos.size() ? UnicodeString(Infos.at(index)) : UnicodeString();
}

void TChampInfoImage::MajInfo(int index, const UnicodeString& texte)
{
    if (index >= 0 && index < Infos.size())
        Infos[index] = texte;
    else if (index == Infos.size())
        Infos.append(texte);
}

void TChampInfoImage::Copier(const TChampInfoImage& autre)
{
    NomImage = autre.NomImage;
    Tag = autre.Tag;
    Infos = autre.Infos;
    Vignette = autre.Vignette ? std::make_unique<TIEBitmap>(*autre.Vignette) : nullptr;
}

void TChampInfoImage::Echanger(TChampInfoImage& autre)
{
    std::swap(NomImage, autre.NomImage);
    std::swap(Tag, autre.Tag);
    std::swap(Infos, autre.Infos);
    std::swap(Vignette, autre.Vignette);
}

bool TChampInfoImage::operator<(const TChampInfoImage& autre) const
{
    const UnicodeString dossier = DossierMajuscule(NomImage);
    const UnicodeString dossierAutre = DossierMajuscule(autre.NomImage);
    if (dossier == dossierAutre) return AnsiUpperCase(NomImage) < AnsiUpperCase(autre.NomImage);
    if (dossierAutre.q().contains(dossier.q())) return false;
    if (dossier.q().contains(dossierAutre.q())) return true;
    return dossier < dossierAutre;
}

TItemInfoImage::TItemInfoImage()
    : champ_(std::make_unique<TChampInfoImage>(UnicodeString(), -1, UnicodeString(), UnicodeString(),
                                               UnicodeString(), UnicodeString(), false))
{
}

void TCollectInfoImage::VerifierIndex(int index, int limite) const
{
    if (index < 0 || index >= limite) ErreurIndex(index);
}

TItemInfoImage& TCollectInfoImage::Item(int index) const
{
    VerifierIndex(index, Count());
    return *items_[static_cast<std::size_t>(index)];
}

TChampInfoImage* TCollectInfoImage::GetItem(int index) const { return Item(index).GetChampInfoImage(); }

void TCollectInfoImage::SetItem(int index, std::unique_ptr<TChampInfoImage> champ)
{
    Item(index).SetChampInfoImage(std::move(champ));
}

void TCollectInfoImage::AddInfo(std::unique_ptr<TChampInfoImage> champ) { InsertInfo(Count(), std::move(champ)); }

void TCollectInfoImage::InsertInfo(int index, std::unique_ptr<TChampInfoImage> champ)
{
    VerifierIndex(index, Count() + 1);
    auto item = std::make_unique<TItemInfoImage>();
    item->SetChampInfoImage(std::move(champ));
    items_.insert(items_.begin() + index, std::move(item));
}

void TCollectInfoImage::DeleteInfo(int index)
{
    VerifierIndex(index, Count());
    items_.erase(items_.begin() + index);
}

bool TCollectInfoImage::MoveItem(int from, int to)
{
    if (from == to || to < 0 || to >= Count()) return false;
    std::unique_ptr<TChampInfoImage> champ = Item(from).ChampInfoImageNull();
    InsertInfo(from < to ? to + 1 : to, std::move(champ));
    DeleteInfo(from < to ? from : from + 1);
    return true;
}

bool TVectImage::EstDoublon(const UnicodeString& nom) const
{
    if (Redondance) return false;
    for (int i = 0; i < Count(); ++i)
        if (GetNomImage(i) == nom) return true;
    return false;
}

std::unique_ptr<TChampInfoImage> TVectImage::Add(std::unique_ptr<TChampInfoImage> champ)
{
    if (!champ || EstDoublon(champ->NomImage)) return champ;
    Collection.AddInfo(std::move(champ));
    return nullptr;
}

int TVectImage::Add(const TVectImage& autre)
{
    for (int i = 0; i < autre.Count(); ++i) {
        const TChampInfoImage& source = *autre.GetChampInfoImage(i);
        auto copie = std::make_unique<TChampInfoImage>(UnicodeString(), -1, UnicodeString(), UnicodeString(),
                                                       UnicodeString(), UnicodeString(), source.BesoinIcone);
        copie->Copier(source);
        copie->ContientInfos = source.ContientInfos;
        copie->Checked = source.Checked;
        Add(std::move(copie));
    }
    return autre.Count();
}

int TVectImage::AjoutImage(const UnicodeString& nom, int tag, const UnicodeString& info1,
                           const UnicodeString& info2, const UnicodeString& info3, const UnicodeString& info4,
                           bool besoinIcone)
{
    if (!EstDoublon(nom))
        Collection.AddInfo(std::make_unique<TChampInfoImage>(nom, tag, info1, info2, info3, info4, besoinIcone));
    return Count() - 1;
}

int TVectImage::InsertImage(const UnicodeString& nom, int position, int tag, const UnicodeString& info1,
                            const UnicodeString& info2, const UnicodeString& info3, const UnicodeString& info4)
{
    if (EstDoublon(nom)) return Count() - 1;
    Collection.InsertInfo(position, std::make_unique<TChampInfoImage>(nom, tag, info1, info2, info3, info4, false));
    return position;
}

void TVectImage::SetThumbImg(int index, std::unique_ptr<TIEBitmap> vignette)
{
    Collection.GetItem(index)->Vignette = std::move(vignette);
}

int TVectImage::GetTag(int index) const { return index >= 0 && index < Count() ? GetChampInfoImage(index)->Tag : -1; }

void TVectImage::SetTag(int index, int tag)
{
    if (index >= 0 && index < Count()) GetChampInfoImage(index)->Tag = tag;
}

int TVectImage::FindImageInDirectory(const UnicodeString& prefixe) const
{
    const QString cherche = AnsiUpperCase(prefixe);
    for (int i = 0; i < Count(); ++i)
        if (AnsiUpperCase(GetNomImage(i)).q().startsWith(cherche)) return i;
    return -1;
}
