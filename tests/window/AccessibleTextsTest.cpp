// What a screen reader reads of the game window: the status line and the move list's lines.
#include "FormFixture.h"

#include <QAccessible>

using AccessibleTexts = FormFixture;

TEST_F(AccessibleTexts, StatusLineIsNamedByItsText)
{
    StartTwoPlayerGame();
    Play({"e2e4"});
    // One white move leaves black to move, and the name a screen reader gets is the whole
    // sentence, including its "Status: " prefix.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(form->lbAmZug);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "Status: schwarz ist am Zug!");
}

TEST_F(AccessibleTexts, MoveListEntriesAreListItemsNamedByTheirLines)
{
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5", "g1f3"});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->lstMove);
    ASSERT_NE(list, nullptr);
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i)
    {
        QAccessibleInterface* child = list->child(i);
        // Only children with the list-item role are read, so any other children the list reports
        // do not count.
        if (child != nullptr && child->role() == QAccessible::ListItem)
            read << child->text(QAccessible::Name);
    }
    QStringList shown;
    for (int row = 0; row < form->lstMove->count(); ++row)
        shown << form->lstMove->item(row)->text();
    ASSERT_EQ(shown.size(), 3);
    // Joining both lists with newlines compares the texts and their order in one check.
    EXPECT_EQ(read.join('\n').toStdString(), shown.join('\n').toStdString());
}
