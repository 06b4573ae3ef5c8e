# The two commands of the README, and the steps under them.
BUILD ?= build
PREFIX ?= /usr/local
JOBS := $(shell nproc)

.PHONY: run test build setup clean install package release reproducible

run: build
	cd assets && ../$(BUILD)/mrwuzzet

# Every test, then the unit and backend tests again with AddressSanitizer
# and UndefinedBehaviorSanitizer watching.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD)-sanitize -DMRWUZZET_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS) -LE "xvfb|wine|web" -E "^(install|package)_"

build: setup
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cmake --build $(BUILD) --target package

# Every file of one release into dist/, dated by the last commit (or
# SOURCE_DATE_EPOCH): the Debian package, the Windows setup and zip, the web
# site's zip, the source tarball and SHA256SUMS.  Built in build-release/.
DIST ?= dist
release: setup setup-win32 setup-web
	@tools/setup.sh release
	tools/release.sh . $(DIST) build-release

# The release built twice, in two places, and compared byte for byte.
reproducible: setup setup-win32 setup-web
	@tools/setup.sh release
	tools/reproducible.sh

# Speed, precision and memory beside their floors, as one table; headless.
# The Windows program's rows under Wine too, and the page's in Chromium.
.PHONY: bench
bench: export NODE_PATH = /usr/share/nodejs
bench: setup win32 web
	@tools/setup.sh bench
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target benches
	cmake --build $(WIN32_BUILD) -j $(JOBS) --target benches
	cmake --build $(WEB_BUILD) -j $(JOBS) --target web_benches
	tests/xvfb/with_xvfb.sh bench/run.sh $(BUILD) $(WIN32_BUILD)

setup:
	@tools/setup.sh

# The picture reading fuzzed with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, FUZZ_SECONDS for each target.
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	@tools/setup.sh fuzz
	cmake -S tests/fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	tests/fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# The Windows program, cross-compiled: build-win32/mrwuzzet.exe.
WIN32_BUILD ?= build-win32
.PHONY: win32 setup-win32
win32: setup-win32
	cmake -S . -B $(WIN32_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
	cmake --build $(WIN32_BUILD) -j $(JOBS)

setup-win32:
	@tools/setup.sh win32

clean:
	rm -rf $(BUILD)

# The game in a web page: build-web/site/, a static folder; run-web serves
# it on this machine.  Emscripten's compiler runs on Debian's node.
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
.PHONY: web run-web setup-web
web: export NODE_PATH = /usr/share/nodejs
web: setup-web
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel
	cmake --build $(WEB_BUILD) -j $(JOBS)

run-web: web
	@echo "Mr. Wuzzet: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

setup-web:
	@tools/setup.sh web
