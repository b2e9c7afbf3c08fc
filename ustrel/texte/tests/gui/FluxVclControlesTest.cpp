// Stored values read straight into controls.

#include "ustrel/texte/Flux_vcl.h"

#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

TEST(StreamOperators, ControlsReadFromAFile)
{
    const QString chemin = QDir(TempFolder()).filePath(QStringLiteral("controles.flux"));
    {
        ofpstream os(chemin);
        os << UnicodeString(u"Dupré");
        os.writeWord32(1);
        os.writeWord32(0);
        os.close();
    }
    ifpstream is(chemin);
    QLineEdit edition;
    QCheckBox caseACocher;
    caseACocher.setChecked(true);
    QRadioButton bouton;
    is >> &edition >> &caseACocher;
    is >> &bouton;
    EXPECT_EQ(edition.text(), QStringLiteral(u"Dupré"));
    EXPECT_TRUE(caseACocher.isChecked());
    EXPECT_FALSE(bouton.isChecked());
    EXPECT_TRUE(is.good());
}
