message(FATAL_ERROR "GoogleTest est introuvable : installez le paquet libgtest-dev "
                    "(apt-get install libgtest-dev), puis reconfigurez avec cmake -S . -B build.")
