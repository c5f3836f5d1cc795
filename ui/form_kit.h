// The small set of window behaviours that the Karvelo windows rely on and
// that Qt Widgets does not offer as such, one header each:
//  - ui/look.h: fonts by their Chinese family names, mapped to an installed
//    CJK font; the toolkit's texts in Chinese; readable tool tips;
//  - ui/controls.h: controls placed at fixed pixel positions and sizes;
//  - ui/combo_box.h: a drop-down list with an edit box whose events follow
//    the user, not the program (TComboBox);
//  - ui/radio_group.h: a captioned group of radio buttons with one selected
//    index (TRadioGroup);
//  - ui/form.h: a form with a default button that Enter presses from a
//    single-line field;
//  - ui/window_placement.h: windows centred with their frame, modal windows
//    kept on screen;
//  - ui/unsaved_question.h: the question before unsaved changes go;
//  - ui/guarded.h: event handlers whose errors end up in a message box while
//    the event loop goes on (Bind);
//  - ui/fs_path.h: window paths for the core's file functions.
// A window's source includes this header for the whole kit.
#pragma once

#include "ui/combo_box.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/fs_path.h"
#include "ui/guarded.h"
#include "ui/look.h"
#include "ui/radio_group.h"
#include "ui/unsaved_question.h"
#include "ui/window_placement.h"
