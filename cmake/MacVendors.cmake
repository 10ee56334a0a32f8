# Turns data/mac-vendors.csv into records/network/MacVendors.h in the current binary folder.

block()
  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
  set(table ${root}/data/mac-vendors.csv)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})

  file(STRINGS ${table} rows)
  list(POP_FRONT rows)  # The heading.
  list(SORT rows)
  list(TRANSFORM rows REPLACE "^.*," "" OUTPUT_VARIABLE vendors)
  list(REMOVE_DUPLICATES vendors)
  list(JOIN vendors [[", "]] names)

  # The row "00000c,name" becomes "{0x00000c, 7},".
  list(TRANSFORM rows PREPEND "{0x")
  list(TRANSFORM rows APPEND "},\n")
  list(JOIN rows "" entries)
  set(index 0)
  foreach(vendor IN LISTS vendors)
    string(REPLACE ",${vendor}}" ", ${index}}" entries "${entries}")
    math(EXPR index "${index} + 1")
  endforeach()
  if(index GREATER 256)
    message(FATAL_ERROR "${table} names ${index} vendors, and an entry has room for 256")
  endif()

  configure_file(${root}/src/records/network/MacVendors.h.in records/network/MacVendors.h @ONLY)
endblock()
