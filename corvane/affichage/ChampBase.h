#pragma once
// Display codes of displayed fields: which part of a field is shown, in which style and letter
// case, and the display options of an event summary.

class TChampBase {
public:
    // Which part of a field: -1 none, 1 the whole name field, 50 act code, 51 calendar letter,
    // 52 date, 53 place, 56 lieu-dit, 61 a picture to add, 70 + i piece i + 1 of the data.
    using TSousChamps = int;
    enum : TSousChamps {
        scAucun = -1, scNomComplet = 1, scActe = 50, scCalendrier = 51, scDate = 52, scLieu = 53, scLieuDit = 56,
        scIllustration = 61, scMorceau = 70
    };
    // Display style: 60 normal text, 110 a surname without particles, 170 padded to 50 characters,
    // and the date and place styles of the style lists.
    using TStyle = int;
    enum : TStyle { stNormal = 60, stSansParticule = 110 };
    // Letter case: 0 upper case, 2 as entered.
    using TCasse = int;
    enum : TCasse { caMajuscules = 0, caSaisie = 2 };

    // How an event is summarised in a box or a sheet.
    struct TResumEven {
        int Affichage = 0;  // 0 symbol, 1 screen label and " :", 2 written form, other: no label
        bool Attribut = false;
        bool Date = true;
        bool Lieu = true;
        bool Redige = false;     // "... le ... à ..."
        bool SautLigne = false;  // a line break between date and place
        bool Donnee = true;
        bool Sources = false;
        bool PersAssociees = false;
        TStyle StyleAttribut = -1;
        TStyle StyleDate = -1;
        TStyle StyleLieu = -1;
    };
};
