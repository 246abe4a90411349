# The two commands: `make run` and `make test`.  Both install what is missing first: `make run`
# what building and running need, `make test` also what the tests use.
BUILD ?= build
SAN_BUILD ?= build-san
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)

.PHONY: all deps deps-test configure build run test test-san bench fuzz format clean package install

all: build

deps:
	@scripts/setup.sh run

deps-test:
	@scripts/setup.sh test

configure:
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja

build: deps configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program and its data files: the tests are built by `make test`.
run: deps configure
	@cmake --build $(BUILD) -j $(JOBS) --target selvaran veri
	@scripts/run.sh $(BUILD)/bin/selvaran

# The Debian package $(BUILD)/selvaran_<version>_<arch>.deb, made from the install rules below.
package: deps configure
	@cmake --build $(BUILD) -j $(JOBS) --target selvaran veri belgeler
	@cd $(BUILD) && cpack -G DEB

# The program, its data files, menu entry and icon under PREFIX (DESTDIR honoured).
PREFIX ?= /usr/local
install: deps configure
	@cmake --build $(BUILD) -j $(JOBS) --target selvaran veri belgeler
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A build first configured by `make run` had no GoogleTest: configured again, it has the tests.
test: deps-test configure
	@[ -d $(BUILD)/tests ] || cmake -S . -B $(BUILD)
	@cmake --build $(BUILD) -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite once more under AddressSanitizer (leaks and static initialisation order too)
# and UndefinedBehaviorSanitizer.  scripts/lsan.supp holds third-party leak noise only.
SAN_ASAN_OPTIONS = detect_leaks=1:abort_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
test-san: deps-test
	@[ -f $(SAN_BUILD)/build.ninja ] || cmake -S . -B $(SAN_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Debug -DSELVARAN_SANITIZE=ON
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=$(SAN_ASAN_OPTIONS) \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

bench:
	@scripts/setup.sh bench
	@scripts/bench.sh $(BENCH_BUILD)

fuzz:
	@scripts/setup.sh fuzz
	@scripts/fuzz.sh $(FUZZ_BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
