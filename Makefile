# Entry points. Each target installs what it needs, configures, builds and runs.
JOBS ?= $(shell nproc)
# Sanitizer builds keep line tables only: enough for every stack trace, and a
# fraction of the disk full debug info takes across ten test executables.
CHECK_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTAZZLE_WERROR=ON
# Extra options of the game (none: the launch through the loading bar into the level).
PLAY_ARGS ?=

.PHONY: play test bench tsan fuzz deps clean

deps:
	@bash scripts/setup-deps.sh

play: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target tazzle
	./build/release/app/tazzle $(PLAY_ARGS)

test: deps
	cmake -S . -B build/test $(CHECK_FLAGS) -DTAZZLE_SANITIZE=address,undefined
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS) -LE 'tsan|desktop'
	cd build/test && xvfb-run -a -s "-screen 0 1024x1024x24" ctest --output-on-failure -j $(JOBS) -L desktop
	$(MAKE) tsan

tsan: deps
	cmake -S . -B build/tsan $(CHECK_FLAGS) -DTAZZLE_SANITIZE=thread
	cmake --build build/tsan -j $(JOBS) --target tazzle_threads_tests
	cd build/tsan && ctest --output-on-failure --no-tests=ignore -L tsan

# The libFuzzer targets of every loader, built with clang and run for
# FUZZ_SECONDS each (not part of test).
FUZZ_SECONDS ?= 60
fuzz: deps
	JOBS=$(JOBS) FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAZZLE_BENCH=ON
	cmake --build build/release -j $(JOBS)
	./build/release/bench/tazzle_bench

clean:
	rm -rf build
