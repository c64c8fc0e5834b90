# The front door: make run, make test, make build, make bench, make install,
# make deb.
BUILD ?= build
PREFIX ?= /usr/local
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all setup setup-build configure configure-program build program run test bench plot \
	test-sanitize fuzz fresh-test install uninstall deb clean format

all: build

# Installs the Debian packages each step needs, when missing.
setup-build:
	@sh tools/setup-packages.sh build
setup:
	@sh tools/setup-packages.sh test

# The program alone: what make run and make install need.
configure-program: setup-build
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANTCALC_WERROR=ON \
	  -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

program: configure-program
	@cmake --build $(BUILD) -j $(JOBS) --target antcalc

# Everything: the program, the tests, the benchmark and the tools.
configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANTCALC_WERROR=ON \
	  -DBUILD_TESTING=ON -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Status 1 is the menu's "0 Programmende", an ordinary way out.
run: program
	@./$(BUILD)/antcalc; status=$$?; [ $$status -le 1 ] || exit $$status

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@./$(BUILD)/bench/antcalc_bench

# The bench's figures into build/bench.txt and their plot into
# docs/performance.png.
plot: build
	@sh tools/setup-packages.sh plot
	@./$(BUILD)/bench/antcalc_bench | tee $(BUILD)/bench.txt
	@sh tools/plot-performance.sh $(BUILD)/bench.txt docs/performance.png

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, with a
# minute of the program fuzzer among them; every program a test starts leaves
# out what fontconfig and ncurses keep for the process's life.
test-sanitize: setup
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DANTCALC_SANITIZE=ON \
	  -DANTCALC_WERROR=ON -DANTCALC_FUZZ_SECONDS=60 >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# In the sanitizer tree: the number text against its exact references over a
# million values, then the program fuzzer for SECONDS: make fuzz SECONDS=3600.
# A failure names its seed; program_fuzz --replay SEED prints its keys.
SECONDS ?= 600
fuzz: setup
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DANTCALC_SANITIZE=ON \
	  -DANTCALC_WERROR=ON -DANTCALC_FUZZ_SECONDS=60 >/dev/null
	@cmake --build build-sanitize -j $(JOBS) --target program_fuzz number_text_reference
	@ANTCALC_REFERENCE_VALUES=1000000 ./build-sanitize/tests/fuzz/number_text_reference
	@./build-sanitize/tests/fuzz/program_fuzz --seconds $(SECONDS)

# make test as on a fresh Debian machine: a minbase chroot from this machine's
# apt source with only make and git, a clean clone of the committed HEAD, no
# LANG, two cores. As root; the base is cached in /var/cache/antcalc-fresh.
fresh-test:
	@sh tools/setup-packages.sh fresh
	@sh tools/fresh-machine-test.sh

# Into PREFIX (default /usr/local), under DESTDIR when given; uninstall
# removes exactly what install put there, and the folders it made that are
# empty then.
install: program
	@DESTDIR=$(DESTDIR) sh tools/install.sh install $(BUILD) $(PREFIX)

uninstall:
	@DESTDIR=$(DESTDIR) sh tools/install.sh uninstall $(BUILD)

# A Debian package in build-deb/, checked by lintian.
deb:
	@sh tools/setup-packages.sh deb
	@sh tools/make-deb.sh

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-sanitize build-deb
