# The built-in art, each name and the number of its renditions typed once:
# the art program draws every name at 1 to `art_renditions` times its
# design's size (assets/art/NAME@Nx.png), the programs carry the design's
# art, and the page fetches the rendition its screen needs of every name.
# Read by the build, which writes art_list.h for the art program, the
# middle and page_files, which hands the names to the page.
# The highest rendition: a screen denser still shows it scaled, a pixel of
# it at most two of the screen's.
set(art_renditions 4)
# The design's art (design::Art), which every program carries.
set(art_carried globe heart startup)
# The page's alone: the option button's mark, unchecked and checked,
# enabled and disabled; the desktops draw their own.
set(art_page option option_checked option_disabled option_disabled_checked)
