/*
 * Builds the save question that every window asks before unsaved changes are set aside. It is a
 * modal warning box with save, discard and cancel buttons; save answers Enter and cancel answers
 * Esc.
 */
#include "ui/unsaved_question.h"

#include <QMessageBox>
#include <QPushButton>

namespace kit {

UnsavedAnswer AskToSave(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Only a click on save or on discard counts as that answer; anything else, including closing
    // the box, reads as Cancel.
    return box.clickedButton() == save      ? UnsavedAnswer::Save
           : box.clickedButton() == discard ? UnsavedAnswer::Discard
                                            : UnsavedAnswer::Cancel;
}

}  // namespace kit
