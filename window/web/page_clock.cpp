/*
 * Turns absolute deadlines into the page's delays; a negative delay would cancel, so a passed
 * deadline becomes 0.
 */
#include "page_clock.h"

#include "page.h"

#include <algorithm>

namespace forms::web {

double PageClock::now() { return page::now(); }

bool PageClock::wake_at(double deadline)
{
    page::wake(id_, std::max(0.0, deadline - page::now()));
    return true;
}

void PageClock::cancel() { page::wake(id_, -1); }

}  // namespace forms::web
