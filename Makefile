# The two commands of the README, and the steps under them.
BUILD ?= build
JOBS := $(shell nproc)

.PHONY: run test build setup clean

run: build
	cd assets && ../$(BUILD)/mrwuzzet

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

build: setup
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

setup:
	@tools/setup.sh

clean:
	rm -rf $(BUILD)
