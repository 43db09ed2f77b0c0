# The front door. CMake presets and Ninja do the work; PRESET=sanitize builds under ASan and UBSan.
PRESET ?= release
FOLDER := $(if $(filter release,$(PRESET)),build,build/$(PRESET))
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')

.PHONY: play test build bench format check-format tidy configure packages

play: configure
	cmake --build --preset $(PRESET) --target cuebright content
	$(FOLDER)/bin/cuebright

test: build
	ctest --preset $(PRESET) --parallel $(shell nproc)

build: configure
	cmake --build --preset $(PRESET)

bench: build
	$(FOLDER)/bin/bench

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

# The checks that .clang-tidy names, over every source that the build compiles.
tidy: build
	@run-clang-tidy-19 -p $(FOLDER) -quiet -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-deprecated-declarations -j $(shell nproc) \
		'$(CURDIR)/(src|tools|tests)/' > $(FOLDER)/tidy.log 2>&1 || { grep -E -A3 '(warning|error):' $(FOLDER)/tidy.log; exit 1; }

configure: packages
	@test -f $(FOLDER)/build.ninja || cmake --preset $(PRESET)

packages:
	@tools/install-packages
