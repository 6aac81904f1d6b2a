# Cibles de vérification pour les développeurs : tidy, cppcheck, format-check, et analyse qui les
# réunit ; format remet le code en forme. Un outil absent fait échouer sa cible, jamais en silence.

get_target_property(sources_noyau boutique_noyau SOURCES)
get_target_property(sources_entree boutique SOURCES)
set(sources_programme ${sources_noyau} ${sources_entree})
file(GLOB fichiers_formates CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/fuzz/*.cpp
)

function(cible_outil nom programme)
  find_program(OUTIL_${nom} ${programme})
  if(OUTIL_${nom})
    add_custom_target(${nom} COMMAND ${OUTIL_${nom}} ${ARGN}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
  else()
    add_custom_target(${nom}
                      COMMAND ${CMAKE_COMMAND} -E echo "${programme} introuvable : installez-le"
                      COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
  endif()
endfunction()

cible_outil(tidy clang-tidy -p ${PROJECT_BINARY_DIR} --quiet ${sources_programme})
cible_outil(cppcheck cppcheck --enable=warning,style,performance,portability --std=c++20
            --error-exitcode=1 --inline-suppr --suppress=missingIncludeSystem --quiet
            -I ${PROJECT_SOURCE_DIR}/src ${sources_programme})
cible_outil(format-check clang-format --dry-run -Werror ${fichiers_formates})
cible_outil(format clang-format -i ${fichiers_formates})

add_custom_target(analyse)
add_dependencies(analyse tidy cppcheck format-check)
