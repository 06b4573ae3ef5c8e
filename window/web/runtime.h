// The forms run time in a web page: the window in #Form1 on the shared
// opening, the page's own event loop, and the services only a page gives,
// made on the middle's runtime (backend.h).
#pragma once

#include "desktop_runtime.h"
#include "surface.h"

#include <memory>

namespace forms::web {

class Runtime : public DesktopRuntime {
public:
    explicit Runtime(const design::Design& design);
    ~Runtime() override;

    // The one run time of the page, for its events; null before it is made.
    static Runtime* current();
    Surface& surface() { return surface_; }

private:
    void frame(const design::Design& d, Window& window) override;
    // Each made whole in one call, as the window opens with some forty of
    // them: the control, as its kind, tells how it stands.
    std::unique_ptr<ButtonPeer> peer(CommandButton& c, const Made& m) override;
    std::unique_ptr<OptionPeer> peer(OptionButton& c, const Made& m) override;
    std::unique_ptr<TextPeer> peer(TextBox& c, const Made& m) override;
    std::unique_ptr<PictureBoxPeer> peer(PictureBox& c, const Made& m) override;
    std::unique_ptr<LabelPeer> peer(Label& c, const Made& m) override;
    std::unique_ptr<ImagePeer> peer(ImageBox& c, const Made& m) override;
    std::unique_ptr<LinePeer> peer(Line& c, const Made& m) override;
    std::unique_ptr<Clock> clock(std::function<void()> woken) override;
    void show() override;
    // The page's own: its events drive the game from here on.
    int loop() override { return 0; }
    int show_box(const BoxRequest& box) override;

    Surface surface_;
};

}  // namespace forms::web
