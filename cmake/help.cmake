# The user guide, packed as the web archive that the help window opens from beside the program.
find_program(PYTHON python3 REQUIRED)
set(help_source ${PROJECT_SOURCE_DIR}/assets/help)
set(help_document ${PROJECT_BINARY_DIR}/帮助.mht)
add_custom_command(OUTPUT ${help_document}
  COMMAND ${PYTHON} ${help_source}/pack.py ${help_source}/guide.html ${help_document}
  DEPENDS ${help_source}/pack.py ${help_source}/guide.html
  VERBATIM)
add_custom_target(help_document DEPENDS ${help_document})
add_dependencies(Velorin help_document)
