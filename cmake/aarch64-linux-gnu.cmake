# Construction croisée pour Linux sur ARM 64 bits, avec le g++ croisé de Debian (paquet
# g++-aarch64-linux-gnu, qui apporte la bibliothèque C et libstdc++ de la cible). Les programmes
# construits se lancent à travers qemu-aarch64 (paquet qemu-user), la bibliothèque C de la cible
# pour racine : CMake le met devant chaque test, et les tests devant le programme qu'ils lancent.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(racine_de_la_cible /usr/aarch64-linux-gnu)
# Son chemin entier : les tests l'exécutent sans passer par PATH.
find_program(QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64} -L ${racine_de_la_cible})

# Les bibliothèques et en-têtes de la cible seulement, jamais ceux de la machine ; les programmes
# de la machine, eux, restent à leur place.
set(CMAKE_FIND_ROOT_PATH ${racine_de_la_cible})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
