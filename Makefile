# The two everyday commands: `make run` and `make test`. Every build folder
# and its settings are named once, in CMakePresets.json.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Under a `make -j` (as `make test` builds the three editions side by side)
# each build takes its jobs from make's shared pool, so that all of them
# together run JOBS at once; alone, a build runs JOBS itself. A recipe line
# that shares the pool starts with `+`.
BUILD_JOBS = $(if $(findstring jobserver,$(MAKEFLAGS)),,-j $(JOBS))

.PHONY: all build run test test-packages editions unit screens clean

all: build

# Configured on every run, so CMAKE_FLAGS given to any make reach the build
# folder as well as a fresh one; an unchanged configuration costs a fraction
# of a second.
build:
	cmake --preset release $(CMAKE_FLAGS)
	+cmake --build --preset release $(BUILD_JOBS)

run: build
	./build/orbitry

# What the tests need is installed first (or the one line that would install
# it is printed), so the build below finds GoogleTest and configures them.
# The browser tests' npm packages come from the lockfile (no browser is
# downloaded), where emscripten and npm are there to use them.
test-packages:
	bash tests/debian-packages.sh core
	@if command -v emcmake >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 && \
	    { [ ! -d tests/web/node_modules/puppeteer-core ] || [ ! -d tests/web/node_modules/axe-core ]; }; then \
	  echo "npm ci in tests/web (the browser tests' packages)"; \
	  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) || \
	    echo "npm ci failed: the browser tests will report themselves skipped"; \
	fi

# Every edition is built once, through its preset, side by side; then CTest
# tests them all: the terminal edition in build/, the browser tests against
# build-web/, the wine tests against build-windows/. An edition whose
# toolchain is missing is left out with one line, and its tests report
# themselves skipped.
test: test-packages
	$(MAKE) -j $(JOBS) editions
	ctest --preset release --no-tests=error -j $(JOBS)

editions: build web-if-present windows-if-present

.PHONY: web-if-present windows-if-present
web-if-present:
	@if command -v emcmake >/dev/null 2>&1 && command -v node >/dev/null 2>&1; then \
	  $(MAKE) web; \
	else echo "make test: no emscripten or node (Debian packages emscripten, nodejs): the web page's tests are skipped"; fi
windows-if-present:
	@if command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 && [ -d /usr/src/googletest ]; then \
	  $(MAKE) windows; \
	else echo "make test: no mingw-w64 or GoogleTest's sources (Debian packages g++-mingw-w64-x86-64, googletest): the Windows console's tests are skipped"; fi

# The pictures of the screens (docs/screens/), made again from the program's cells;
# a test fails while a committed picture differs from what the program shows.
screens: test-packages
	$(MAKE) build
	./build/orbitry_screens_svg write docs/screens

# The fast headless tests alone (CTest label unit; the others are emulator,
# e2e, build, web and windows).
unit: build
	ctest --preset unit -j $(JOBS)

clean:
	rm -rf build build-san build-fuzz build-web build-windows build-bench build-bare build-deb

# The Windows edition: orbitry.exe and its test programs cross-built with
# mingw-w64 in build-windows, and its zip (exe, README, docs/, licence) beside it.
.PHONY: windows windows-zip

windows:
	cmake --preset windows $(CMAKE_FLAGS)
	+cmake --build --preset windows $(BUILD_JOBS)
	@ls -l build-windows/orbitry.exe

windows-zip: windows
	cd build-windows && cpack -G ZIP

# The web edition (needs Debian's emscripten): build-web/site/ is the page for
# any static web server, build-web/orbitry.html the same page in one file.
.PHONY: web
web:
	NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} emcmake cmake --preset web $(CMAKE_FLAGS)
	+NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} cmake --build --preset web $(BUILD_JOBS)
	@echo "web edition: build-web/site/ (serve it as it is) and build-web/orbitry.html (opens from file://)"
