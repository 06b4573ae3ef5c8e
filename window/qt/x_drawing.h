// How the window's pixels reach an X server, set before the QApplication.
#pragma once

namespace forms::qt {

// Sent over the connection, not through a shared memory segment: before it
// paints into a segment again, Qt waits a round trip for the server to
// have read it, and a move repaints the very cells it painted the move
// before.  A move's few cells cost less to send.  A setting of the
// player's own is left as it is.
void draw_over_the_connection();

}  // namespace forms::qt
