# Which side of the program a source file is on, by a rule a reader can see: a window
# (file name starting with "frm"), a Qt implementation of a port (starting with "Qt"),
# or any file of the window folders is on the Qt side; everything else is the Qt-free
# core, which must build without Qt.
set(FELTWISE_WINDOW_FOLDERS widgets table platform shell)

# Sets ${out} to "ui" or "core" for a path below src/ (or tests/).
function(feltwise_source_side path out)
  get_filename_component(name "${path}" NAME)
  get_filename_component(dir "${path}" DIRECTORY)
  get_filename_component(folder "${dir}" NAME)
  if(name MATCHES "^(frm|Qt)" OR folder IN_LIST FELTWISE_WINDOW_FOLDERS)
    set(${out} "ui" PARENT_SCOPE)
  else()
    set(${out} "core" PARENT_SCOPE)
  endif()
endfunction()

function(feltwise_split_sources out_core out_ui)
  set(core "")
  set(ui "")
  foreach(src IN LISTS ARGN)
    feltwise_source_side("${src}" side)
    list(APPEND ${side} "${src}")
  endforeach()
  set(${out_core} "${core}" PARENT_SCOPE)
  set(${out_ui} "${ui}" PARENT_SCOPE)
endfunction()
