// What the Qt backend's tests share: a way to answer the next message box.
#pragma once

#include "design_form.h"
#include "qt/runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs `act` once the next message box is open: the box waits in its own
// event loop, so a test can only reach it from there.
inline void on_next_box(std::function<void(QMessageBox&)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*box);
        }
    });
    poll->start(5);
}

// A key as the player presses it on the box: to the button with the focus.
inline void press(QMessageBox& box, Qt::Key key)
{
    QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
}
