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

# The Windows edition: orbitry.exe cross-built with mingw-w64 in
# $(WINDOWS_BUILD), and its zip (exe, README, licence) beside it.
WINDOWS_BUILD ?= build-windows
WINDOWS_JOBS ?= $(shell n=$(JOBS); [ $$n -gt 8 ] && n=8; echo $$n)
.PHONY: windows windows-zip

windows:
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j $(WINDOWS_JOBS) --target orbitry
	@ls -l $(WINDOWS_BUILD)/orbitry.exe

windows-zip: windows
	cd $(WINDOWS_BUILD) && cpack -G ZIP
