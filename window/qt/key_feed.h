// The keys Qt reports on a control's widget, fed to the middle, which does
// what its table says: a key it takes, Qt never sees, pressed or released,
// so that no key rule of Qt's own (a button's Space, the arrows that move
// the focus) is left.
#pragma once

#include "backend.h"

#include <QObject>

#include <set>

namespace forms::qt {

class KeyFeed : public QObject {
public:
    // Watches `widget`'s keys for as long as it lives.
    KeyFeed(Input& input, QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Input& input_;
    std::set<int> taken_;  // Qt's keys taken as they went down
};

}  // namespace forms::qt
