# The two commands of the README, and the steps under them.
BUILD ?= build
PREFIX ?= /usr/local
JOBS := $(shell nproc)

.PHONY: run test build setup clean install package

run: build
	cd assets && ../$(BUILD)/mrwuzzet

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

build: setup
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cmake --build $(BUILD) --target package

setup:
	@tools/setup.sh

clean:
	rm -rf $(BUILD)
