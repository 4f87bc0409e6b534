# Lays out the runnable app folder: Data/, Sounds/, help/ and Characters/ beside the executable,
# filled with the shipped files. A shipped folder may be empty, and git keeps no
# empty folders, so a missing one only means nothing to copy.
# Usage: cmake -DSOURCE=<assets folder> -DDEST=<app folder> -P LayOutAppFolder.cmake
foreach(sub Data Sounds help Characters)
  file(MAKE_DIRECTORY "${DEST}/${sub}")
  if(IS_DIRECTORY "${SOURCE}/${sub}")
    file(COPY "${SOURCE}/${sub}/" DESTINATION "${DEST}/${sub}")
  endif()
endforeach()
