# Thin wrapper over CMake. `make run` and `make test` are the two set-up commands of the README.
BUILD ?= build
TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test sanitize bench fuzz clean

deps:
	bash tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vorna

# The whole suite runs inside a private session bus, so nothing touches the user's desktop bus,
# and ends with the ten slowest test programs.
test: build
	JOBS=$(JOBS) bash tools/run-tests.sh $(BUILD)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of
# its own. Any report fails the test it happens in: UBSan does not recover, ASan halts on the first
# error, and leaks count too (only the ones inside the libraries listed in tools/lsan.supp are let
# through). Extra CMake arguments (a compiler launcher, say) go in SANITIZE_CMAKE_ARGS.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_CMAKE_ARGS ?=
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV = \
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(CURDIR)/tools/ubsan.supp

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG $(SANITIZERS)" \
	  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG $(SANITIZERS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZERS)" -DVORNA_BENCH=OFF $(SANITIZE_CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(SANITIZE_ENV) JOBS=$(JOBS) bash tools/run-tests.sh $(SANITIZE_BUILD)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	cd $(BUILD) && status=0; for b in bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || status=1; fi; \
	done; exit $$status

# Every file reader under libFuzzer for FUZZ_SECONDS each, built with clang in its own folder.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVORNA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD)
