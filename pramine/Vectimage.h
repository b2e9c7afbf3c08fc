#pragma once
// The pictures of a picture strip, in display order: each one a TChampInfoImage holding its file
// name, a caller's tag, its information lines, its flags and its thumbnail once one is made.
// Ownership runs down one path: the vector owns its collection, the collection its items, each
// item its picture information, which owns its thumbnail. Main thread only.

#include "platform/UnicodeString.h"
#include "ustrel/systeme/Bo_graphic.h"

#include <QStringList>

#include <memory>
#include <vector>

class TVectImage;

class TChampInfoImage {
public:
    // Empty information texts are left out, so that later lines move up.
    TChampInfoImage(const UnicodeString& nom, int tag, const UnicodeString& info1, const UnicodeString& info2,
                    const UnicodeString& info3, const UnicodeString& info4, bool besoinIcone);
    virtual ~TChampInfoImage() = default;
    TChampInfoImage(const TChampInfoImage&) = delete;
    TChampInfoImage& operator=(const TChampInfoImage&) = delete;

    void SetNomImage(const UnicodeString& nom) { NomImage = nom; }
    // Empty past the last line; a negative index raises EListError.
    UnicodeString GetInfo(int index) const;
    // Replaces an existing line, or appends when the index is the number of lines.
    void MajInfo(int index, const UnicodeString& texte);
    int NbInfos() const { return static_cast<int>(Infos.size()); }
    bool ContientDesInfos() const { return ContientInfos; }
    void ContientDInfos(bool contient) { ContientInfos = contient; }
    // Name, tag, information lines and a copy of the thumbnail; the flags stay.
    void Copier(const TChampInfoImage& autre);
    // Exchanges what Copier copies.
    void Echanger(TChampInfoImage& autre);
    // Pictures of a folder whose text holds another folder's text come before that folder's.
    bool operator<(const TChampInfoImage& autre) const;

    UnicodeString NomImage;
    int Tag = -1;
    QStringList Infos;
    bool ContientInfos = false;
    bool Checked = false;
    std::unique_ptr<TIEBitmap> Vignette;
    bool BesoinIcone = false;
};

class TItemInfoImage {
public:
    TItemInfoImage();
    TChampInfoImage* GetChampInfoImage() const { return champ_.get(); }
    void SetChampInfoImage(std::unique_ptr<TChampInfoImage> champ) { champ_ = std::move(champ); }
    // Gives the held object up to the caller.
    std::unique_ptr<TChampInfoImage> ChampInfoImageNull() { return std::move(champ_); }

private:
    std::unique_ptr<TChampInfoImage> champ_;
};

// Index errors raise EListError.
class TCollectInfoImage {
public:
    explicit TCollectInfoImage(TVectImage* proprietaire) : proprietaire_(proprietaire) {}
    int Count() const { return static_cast<int>(items_.size()); }
    TChampInfoImage* GetItem(int index) const;
    void SetItem(int index, std::unique_ptr<TChampInfoImage> champ);
    void AddInfo(std::unique_ptr<TChampInfoImage> champ);
    void InsertInfo(int index, std::unique_ptr<TChampInfoImage> champ);
    void DeleteInfo(int index);
    // The object at from ends at to; false when to is out of range or equals from.
    bool MoveItem(int from, int to);
    TVectImage* GetOwner() const { return proprietaire_; }

private:
    TItemInfoImage& Item(int index) const;
    void VerifierIndex(int index, int limite) const;

    TVectImage* proprietaire_;
    std::vector<std::unique_ptr<TItemInfoImage>> items_;
};

class TVectImage {
public:
    TVectImage() : Collection(this) {}

    int Count() const { return Collection.Count(); }
    // Takes the object unless it is a refused duplicate, which is handed back to the caller.
    std::unique_ptr<TChampInfoImage> Add(std::unique_ptr<TChampInfoImage> champ);
    // Appends a copy of each picture of the other vector (each keeps its own objects); returns
    // the other's count.
    int Add(const TVectImage& autre);
    // Returns Count() - 1, whether the picture was added or refused as a duplicate.
    int AjoutImage(const UnicodeString& nom, int tag, const UnicodeString& info1, const UnicodeString& info2,
                   const UnicodeString& info3, const UnicodeString& info4, bool besoinIcone);
    // The position, or Count() - 1 for a refused duplicate.
    int InsertImage(const UnicodeString& nom, int position, int tag, const UnicodeString& info1,
                    const UnicodeString& info2, const UnicodeString& info3, const UnicodeString& info4);
    void DeleteImage(int index) { Collection.DeleteInfo(index); }
    TChampInfoImage* GetChampInfoImage(int index) const { return Collection.GetItem(index); }
    UnicodeString GetNomImage(int index) const { return Collection.GetItem(index)->NomImage; }
    bool GetNeedIcone(int index) const { return Collection.GetItem(index)->BesoinIcone; }
    TIEBitmap* GetThumbImg(int index) const { return Collection.GetItem(index)->Vignette.get(); }
    // Replaces (and frees) any thumbnail already there.
    void SetThumbImg(int index, std::unique_ptr<TIEBitmap> vignette);
    bool GetContientDesInfos(int index) const { return Collection.GetItem(index)->ContientInfos; }
    bool GetChecked(int index) const { return Collection.GetItem(index)->Checked; }
    // -1 out of range.
    int GetTag(int index) const;
    // Nothing out of range.
    void SetTag(int index, int tag);
    // First picture whose upper-cased name begins with the upper-cased prefix; -1 when none.
    int FindImageInDirectory(const UnicodeString& prefixe) const;

    bool Redondance = false;
    TCollectInfoImage Collection;

private:
    bool EstDoublon(const UnicodeString& nom) const;
};
