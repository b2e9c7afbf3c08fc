// Events and simple fields summarised through their genealogy's field definitions, their pieces
// read and written through a definition, an event's note by heading, and the one-time change of
// older simple fields into events.
#include "corvane/champs/tests/GenealogieResume.h"

#include "corvane/fichier/Gest_fic_Note.h"

namespace {

UnicodeString U(const char* utf8) { return QString::fromUtf8(utf8); }

class GestFicResumeTest : public GenealogieResume {
protected:
    void SetUp() override
    {
        GenealogieResume::SetUp();
        Lieu(1, u"Paris");
        Personne(1, u"Jean", u"Martin", 'M');
        Personne(2, u"Marie", u"Durand", 'F');
        // The genealogy's own set gives way to one that holds only what the cases need.
        g->DefChpsCs = std::make_unique<TDefChpsCs>();
        g->ModuleBDD->SetDefChpsCs(g->DefChpsCs.get());
        TDefChpsCs& definitions = *g->DefChpsCs;
        TChpCs* naissance = definitions.CreatChpCs("NAISSANCE\tNaissance\tES");
        naissance->asSymbole = ANSI("°");
        naissance->Expressions.Add(U("#S naît #L"));
        TChpCs* contrat = definitions.CreatChpCs("CONTRAT\tContrat\tCPA");
        contrat->SetNbMorceaux(2);
        contrat->TailleMorceau = {6, 10};
        contrat->SetLiaisonCouple();
        definitions.CategoriesNotesEven.Add(U("Générale"));
        definitions.CategoriesNotesEven.Add(U("Témoins"));
        definitions.CategoriesNotesEven.Add(U("Vide"));
    }

    // The kinds of the stored rows of a label: 0 event, 1 simple field.
    QString Types(const char* libelle)
    {
        TACRQuery q(&g->ModuleBDD->ACRDatabase);
        q.SetSQL(QStringLiteral("SELECT Type FROM Evenements WHERE LibelleChamps = :l ORDER BY ID"));
        q.SetParam(QStringLiteral("l"), QString::fromLatin1(libelle));
        q.Open();
        QStringList types;
        for (; !q.Eof(); q.Next())
            types << QString::number(q.Fields(0).AsInteger());
        return types.join(u',');
    }
};

}  // namespace

TEST_F(GestFicResumeTest, RecordsAreSummarisedThroughTheirGenealogysDefinitions)
{
    TEvenement even(g->FicEvens.get(), 0);
    even.Enreg.SetLoaded();
    even.Enreg.SetLibelleChamps("NAISSANCE");
    even.Enreg.NoPersA = 1;
    even.Enreg.Date.SetDate("12/03/1850");
    even.Enreg.Lieu = 1;
    const TChpCs* trouvee = nullptr;
    EXPECT_EQ(even.ResumeEven('M', &trouvee, StyleJma, StyleCommune, false, false, false, false, false, false, false,
                              false),
              U("° 12/03/1850 Paris"));
    EXPECT_EQ(trouvee, g->DefChpsCs->RechercheChampsInternePtr("NAISSANCE", false));
    TPerson jean(g->FicPersons.get(), 1);
    TChampBase::TResumEven options;
    options.StyleLieu = StyleCommune;
    EXPECT_EQ(even.GetResumEvenExpression(options, 0, jean, true).q().endsWith(u" naît à Paris"), true);

    // A label no definition answers to gives nothing, and no definition.
    even.Enreg.SetLibelleChamps("INCONNU");
    EXPECT_EQ(even.ResumeEven('M', &trouvee, StyleJma, StyleCommune, false, false, false, false, false, false, false,
                              false),
              U(""));
    EXPECT_EQ(trouvee, nullptr);
    EXPECT_EQ(even.GetResumEvenExpression(options, 0, jean, true), U(""));
    // Nor does a genealogy without g->DefChpsCs->
    even.Enreg.SetLibelleChamps("NAISSANCE");
    EXPECT_EQ(even.Enreg.ResumeEven(nullptr, 'M', nullptr, StyleJma, StyleCommune, false, false, false, false, false,
                                    false, false, false),
              U(""));

    TChpsSimple chps(g->FicChpsSimple.get(), 0);
    chps.Enreg.SetLibelleChamps("CONTRAT");
    chps.Enreg.SetDonnee(U("Roux  Lyon"));
    chps.Enreg.NoPersA = 1;
    chps.Enreg.NoPersB = 2;
    EXPECT_EQ(chps.ResumeChpsSimple(&trouvee, true), ANSI("Roux - Lyon - Jean Martin & Marie Durand"));
    EXPECT_EQ(trouvee, g->DefChpsCs->RechercheChampsInternePtr("CONTRAT", false));
    chps.Enreg.SetLibelleChamps("AUTRE");
    EXPECT_EQ(chps.ResumeChpsSimple(&trouvee, true), AnsiString());
    EXPECT_EQ(trouvee, nullptr);
}

TEST_F(GestFicResumeTest, PiecesGoThroughTheDefinition)
{
    const TChpCs* contrat = g->DefChpsCs->RechercheChampsInternePtr("CONTRAT", false);
    TChpsSimple::TEnreg chps;
    chps.Set(contrat, 71, U("Lyon"));
    EXPECT_EQ(chps.Donnee, U("      Lyon      "));
    chps.Set(contrat, 70, U("Maître Roux"));
    EXPECT_EQ(chps.Donnee, U("MaîtreLyon      "));
    chps.Set(nullptr, 70, U("x"));
    chps.Set(contrat, 56, U("x"));
    EXPECT_EQ(chps.Donnee, U("MaîtreLyon      "));
    UnicodeString v = U("inchangé");
    chps.Get(contrat, 56, v);
    EXPECT_EQ(v, U("inchangé"));
    chps.Get(contrat, 71, v);
    EXPECT_EQ(v, U("Lyon"));

    TEvenement::TEnreg even;
    even.SetLoaded();
    even.Set(contrat, 71, U("Paris"));
    even.Set(contrat, TChampBase::scDate, U("01/02/1900"));
    EXPECT_EQ(even.Donnee, U("      Paris     "));
    even.Get(contrat, 71, v);
    EXPECT_EQ(v, U("Paris"));
    even.Get(contrat, TChampBase::scDate, v);
    EXPECT_EQ(v, U("01/02/1900"));

    // A single piece keeps a long value up to the record's capacity.
    TChpCs* long_ = g->DefChpsCs->CreatChpCs("LONG\tLong\tCPA");
    long_->SetNbMorceaux(1);
    long_->TailleMorceau = {10};
    TEvenement::TEnreg grand;
    grand.SetLoaded();
    grand.Set(long_, 70, UnicodeString(400, u'a'));
    EXPECT_EQ(grand.Donnee.Length(), TEvenement::TailleDonnee);
    TChpsSimple::TEnreg simple;
    simple.Set(long_, 70, UnicodeString(2500, u'a'));
    EXPECT_EQ(simple.Donnee.Length(), TChpsSimple::TailleDonnee);
}

TEST_F(GestFicResumeTest, AnEventsNoteIsListedHeadingByHeading)
{
    int32_t no = 0;
    TNote note(g->FicNotes.get(), 0);
    note.NouvelleFiche(no);
    note.ModifNote(".", "Texte general");
    note.ModifNote(ANSI("Témoins"), "Pierre");
    TEvenement even(g->FicEvens.get(), 0);
    even.Enreg.Note = no;
    EXPECT_EQ(even.ChargeNotes(151), U("Générale,Texte general,Témoins,Pierre,"));
    even.Enreg.Note = 0;
    EXPECT_EQ(even.ChargeNotes(151), U(""));
}

TEST_F(GestFicResumeTest, OlderSimpleFieldsBecomeEventsOnce)
{
    const UnicodeString fichier = UnicodeString(tmp.path()) + u"/champs.dch";
    TDefChpsCs standard(fichier, UnicodeString(), true);
    struct Cas {
        const char* libelle;
        const char* marqueur;
        void (TGestFichier::*maj)(TDefChpsCs*);
        bool repetable;
    };
    const Cas cas[] = {
        {"PROFESSION", "UPDATE_PROF", &TGestFichier::UpdateChpsProfession, false},
        {"TITRE", "UPDATE_TITRE", &TGestFichier::UpdateChpsTitre, false},
        {"DECORATION", "UPDATE_DECO", &TGestFichier::UpdateChpsDecoration, true},
    };
    for (const Cas& c : cas) {
        TChpCs* chp = standard.RechercheChampsInternePtr(c.libelle, false);
        ASSERT_NE(chp, nullptr) << c.libelle;
        chp->TypeChamp = TChpCs::tcCPA;
        chp->AttacheActe = true;
        chp->Repetable = false;
        standard.Sauvegarde();
        TChpsSimple chps(g->FicChpsSimple.get(), 0);
        chps.Enreg.SetLibelleChamps(c.libelle);
        chps.Enreg.SetDonnee(U("valeur"));
        chps.Enreg.NoPersA = 1;
        chps.Enregistrement(0, nullptr, -1, -1);
        ASSERT_EQ(Types(c.libelle), QStringLiteral("1"));

        // Without definitions, or once done, nothing happens.
        g->ModuleBDD->MAJInfoChps(c.marqueur, "0");
        (g.get()->*c.maj)(nullptr);
        EXPECT_EQ(g->ModuleBDD->GetInfoChps(c.marqueur), AnsiString("0"));
        g->ModuleBDD->MAJInfoChps(c.marqueur, "UPDATED");
        (g.get()->*c.maj)(&standard);
        EXPECT_EQ(chp->TypeChamp, TChpCs::tcCPA);

        g->ModuleBDD->MAJInfoChps(c.marqueur, "0");
        (g.get()->*c.maj)(&standard);
        EXPECT_EQ(g->ModuleBDD->GetInfoChps(c.marqueur), AnsiString("UPDATED"));
        EXPECT_EQ(Types(c.libelle), QStringLiteral("0")) << c.libelle;  // now an event row
        const TDefChpsCs relues(fichier, UnicodeString(), false);
        const TChpCs* relue = relues.RechercheChampsInternePtr(c.libelle, false);
        ASSERT_NE(relue, nullptr);
        EXPECT_EQ(relue->TypeChamp, TChpCs::tcEC) << c.libelle;
        EXPECT_EQ(relue->AttacheActe, std::string(c.libelle) == "PROFESSION") << c.libelle;
        EXPECT_EQ(relue->Repetable, c.repetable) << c.libelle;
    }
}
