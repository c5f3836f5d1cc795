// Event handlers whose errors end up in a message box while the event loop
// goes on.
#pragma once

#include <QObject>
#include <QWidget>

#include <exception>
#include <utility>

namespace kit {

// Shows `error` in a modal message box over `owner` (ui/failure_texts.h).
void ShowError(QWidget* owner, const std::exception& error);

// Runs a handler; an error it raises is shown in a message box and the rest
// of the handler is abandoned, while the event loop goes on.
template <class F>
void Guarded(QWidget* owner, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        ShowError(owner, e);
    }
}

// Binds `signal` of `sender` to the handler method of `form`, through Guarded.
template <class Sender, class Signal, class Owner>
void Bind(Sender* sender, Signal signal, Owner* form, void (Owner::*handler)()) {
    QObject::connect(sender, signal, form, [form, handler] { Guarded(form, [&] { (form->*handler)(); }); });
}

}  // namespace kit
