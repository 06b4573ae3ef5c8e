# The two commands of the README, and the steps under them.  Each command
# first installs, in one step, all that it needs (tools/setup.sh), and only
# then builds and runs: in a recipe's order, which `make -j` keeps.
BUILD ?= build
WIN32_BUILD ?= build-win32
WEB_BUILD ?= build-web
PREFIX ?= /usr/local
JOBS := $(shell nproc)
SETUP := tools/setup.sh
# Sub-steps that need no set-up of their own.
STEP := $(MAKE) --no-print-directory

.PHONY: run test check build setup clean install package release reproducible tree sanitize-tree

run:
	@$(SETUP) linux
	@$(STEP) tree
	cd assets && ../$(BUILD)/mrwuzzet

# The parts of `make test` that SKIP may leave out on purpose, where their
# tools cannot be had: make test SKIP="wine web".
SKIP ?=
skippable := wine web firefox webkit
ifneq ($(filter-out $(skippable),$(SKIP)),)
$(error SKIP takes any of: $(skippable); not $(filter-out $(skippable),$(SKIP)))
endif
skipped = $(filter $(1),$(SKIP))
test_parts := linux $(if $(call skipped,wine),,win32) \
  $(if $(call skipped,web),,web $(if $(call skipped,firefox),,firefox) $(if $(call skipped,webkit),,webkit))

# Every test, then the unit and backend tests again with AddressSanitizer
# and UndefinedBehaviorSanitizer watching; its last lines tell, part by
# part, what ran.
test:
	@$(SETUP) $(test_parts)
	@$(STEP) tree sanitize-tree $(if $(call skipped,wine),,win32-tree) $(if $(call skipped,web),,web-tree)
	@tools/test.sh $(BUILD) $(BUILD)-sanitize "$(SKIP)"

# The loop of a change: the Linux tree built, then its tests that need no
# display, Wine or browser (the game's, the layer's, the Qt backend's on
# its offscreen platform), in seconds.  `make test` is the whole run.
check:
	@$(SETUP) linux
	@$(STEP) tree
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE '^(xvfb|wine|web|install)$$'

build:
	@$(SETUP) linux
	@$(STEP) tree

tree:
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

sanitize-tree:
	cmake -S . -B $(BUILD)-sanitize -DMRWUZZET_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cmake --build $(BUILD) --target package

# Every file of one release into dist/, dated by the last commit (or
# SOURCE_DATE_EPOCH): the Debian package, the Windows setup and zip, the web
# site's zip, the source tarball and SHA256SUMS.  Built in build-release/.
DIST ?= dist
release:
	@$(SETUP) linux win32 web release
	tools/release.sh . $(DIST) build-release

# The release built twice, in two places, and compared byte for byte.
reproducible:
	@$(SETUP) linux win32 web release
	tools/reproducible.sh

# Speed, precision and memory beside their floors, as one table; headless.
# The Windows program's rows under Wine too, and the page's in Chromium.
.PHONY: bench
bench: export NODE_PATH = /usr/share/nodejs
bench:
	@$(SETUP) linux win32 web bench
	@$(STEP) tree win32-tree web-tree
	cmake --build $(BUILD) -j $(JOBS) --target benches
	cmake --build $(WIN32_BUILD) -j $(JOBS) --target benches
	cmake --build $(WEB_BUILD) -j $(JOBS) --target web_benches
	tests/xvfb/with_xvfb.sh bench/run.sh $(BUILD) $(WIN32_BUILD)

# All that `make test` installs, and nothing else.
setup:
	@$(SETUP) $(test_parts)

# The picture reading fuzzed with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, FUZZ_SECONDS for each target.
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	@$(SETUP) fuzz
	cmake -S tests/fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	tests/fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# The Windows program, cross-compiled: build-win32/mrwuzzet.exe.
.PHONY: win32 win32-tree
win32:
	@$(SETUP) win32
	@$(STEP) win32-tree

win32-tree:
	cmake -S . -B $(WIN32_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
	cmake --build $(WIN32_BUILD) -j $(JOBS)

# Every build tree: the game's, the sanitizers', the cross builds', the
# fuzzing's and the release's.
clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(WIN32_BUILD) $(WEB_BUILD) build-release

# The game in a web page: build-web/site/, a static folder; run-web serves
# it on this machine.  Emscripten's compiler runs on Debian's node.
WEB_PORT ?= 8080
.PHONY: web web-tree run-web
web:
	@$(SETUP) web
	@$(STEP) web-tree

web-tree: export NODE_PATH = /usr/share/nodejs
web-tree:
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel
	cmake --build $(WEB_BUILD) -j $(JOBS)

run-web: web
	@echo "Mr. Wuzzet: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site
