#include "quorlane/saisie/Editparcourir.h"

#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The dialog answers as the test says instead of waiting for a user.
class TEditParcourirTest : public TEditParcourir {
public:
    using TEditParcourir::TEditParcourir;
    QString Choix;  // empty: cancelled

protected:
    bool Executer(QFileDialog& dialog) override
    {
        if (Choix.isEmpty()) return false;
        dialog.selectFile(Choix);
        dialog.selectNameFilter(dialog.nameFilters().value(1));
        return true;
    }
};

TEST(EditParcourir, TheButtonSitsBesideTheEditAndAChoiceFillsIt)
{
    QWidget form;
    TEditParcourirTest edit(&form);
    edit.setGeometry(10, 10, 200, 24);
    edit.Loaded();
    form.show();
    ASSERT_TRUE(edit.Bouton());
    EXPECT_EQ(edit.width(), 200 - 24 - 2);
    EXPECT_EQ(edit.Bouton()->geometry(), QRect(10 + edit.width() + 2, 10, 24, 24));
    edit.resize(150, 24);
    EXPECT_EQ(edit.Bouton()->x(), 10 + 150 + 2);

    edit.setText(QStringLiteral("ancien.txt"));
    edit.InitialDir = u"/tmp";
    edit.Filter = u"Textes|*.txt|Images|*.png";
    edit.FilterIndex = 1;
    edit.ClickBouton();  // cancelled
    EXPECT_EQ(edit.text(), QStringLiteral("ancien.txt"));
    EXPECT_EQ(edit.InitialDir, UnicodeString(u"/tmp"));
    EXPECT_EQ(edit.FilterIndex, 1);

    edit.Choix = QStringLiteral("/tmp/photo.png");
    edit.ClickBouton();
    EXPECT_EQ(edit.text(), QStringLiteral("/tmp/photo.png"));
    EXPECT_TRUE(edit.InitialDir.IsEmpty());
    EXPECT_EQ(edit.FilterIndex, 2);
}

TEST(EditParcourir, AnEditWithoutParentGetsNoButton)
{
    TEditParcourir edit;
    edit.Loaded();
    EXPECT_FALSE(edit.Bouton());
}

}  // namespace
