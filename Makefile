# A thin front for the CMake presets. README.md says what each target is for.

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

.PHONY: all packages run editor test test-sanitized bench soak format format-check tidy install clean
.NOTPARALLEL:

all: build/build.ninja
	@cmake --build build -j $(JOBS)

packages:
	@tools/scripts/install-packages

build/build.ninja: | packages
	@cmake --preset release

build-sanitized/build.ninja: | packages
	@cmake --preset sanitized

run: build/build.ninja
	@cmake --build build -j $(JOBS) --target vessimor
	build/vessimor

editor: build/build.ninja
	@cmake --build build -j $(JOBS) --target vessimor
	build/vessimor --editor

test: build/build.ninja
	@cmake --build build -j $(JOBS) --target all tests
	ctest --preset release -j $(JOBS)

test-sanitized: build-sanitized/build.ninja
	@cmake --build build-sanitized -j $(JOBS) --target all tests
	ctest --preset sanitized -j $(JOBS)

bench: build/build.ninja
	@cmake --build build -j $(JOBS) --target all bench
	@status=0; ALSOFT_DRIVERS=null SDL_RENDER_VSYNC=0 \
		xvfb-run --auto-servernum --server-args='-screen 0 1600x1600x24' build/bench || status=1; \
	tools/scripts/time-clean-build || status=1; exit $$status

# Every job runs, each timed; the target fails afterwards if any of them did.
soak: all
	@failed=; for script in tests/soak/*.sh; do \
		echo "== $$script"; start=$$(date +%s); \
		JOBS=$(JOBS) bash $$script || failed="$$failed $$script"; \
		echo "== $$script: $$(( $$(date +%s) - start )) s"; \
	done; \
	if [ -n "$$failed" ]; then echo "== failed:$$failed"; exit 1; fi

format: packages
	@clang-format-16 -i $(SOURCES)

format-check: packages
	@clang-format-16 --dry-run --Werror $(SOURCES)

tidy: build/build.ninja
	@run-clang-tidy-16 -quiet -j $(JOBS) -p build '$(CURDIR)/(src|tools)/'

install: all
	cmake --install build --strip --prefix $(PREFIX)

clean:
	rm -rf build build-*
