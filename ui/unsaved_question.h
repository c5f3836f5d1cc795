// The question before changes not yet saved are set aside, the same in every
// Karvelo window: 保存 (the default), 不保存, 取消 (also Esc and the close box).
#pragma once

#include <QString>
#include <QWidget>

namespace kit {

enum class UnsavedAnswer { Save, Discard, Cancel };

// Asks `question` in a modal warning box over `parent`, captioned `title`.
UnsavedAnswer AskToSave(QWidget* parent, const QString& title, const QString& question);

}  // namespace kit
