# Fails unless README.md shows a recipe's lines, its comments aside, as one block: the hosts here
# take their options from the recipe, and a host that copies them from the page runs the same way.
# cmake -DRECIPE=<file> -DREADME=<file> -P readme_shows.cmake
file(STRINGS ${RECIPE} lines REGEX "^[^#]")
list(JOIN lines "\n" block)
file(READ ${README} readme)
string(FIND "\n${readme}" "\n${block}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "README.md does not show these lines of ${RECIPE} together:\n${block}")
endif()
