message(FATAL_ERROR "GoogleTest est introuvable : installez-le (Debian : apt-get install "
                    "libgtest-dev ; macOS : brew install googletest), puis reconfigurez avec "
                    "cmake -S . -B build.")
