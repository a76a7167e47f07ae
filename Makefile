# The two everyday commands: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all build run test unit clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/orbitry

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The fast headless tests alone (CTest label unit; the others are emulator,
# e2e and build).
unit: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

clean:
	rm -rf $(BUILD)

# The web edition (needs Debian's emscripten): build-web/site/ is the page for
# any static web server, build-web/orbitry.html the same page in one file.
.PHONY: web
web:
	NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} cmake --build build-web -j $(JOBS) --target orbitry_page
	@echo "web edition: build-web/site/ (serve it as it is) and build-web/orbitry.html (opens from file://)"
