# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the page's files next to the WebAssembly and the files generated from
# the window's design; writes the page, naming the style sheet and the script
# with their versions and leading to the licences' page; and writes the service worker, whose cache name changes
# whenever any file of the edition does, so that browsers that visited once
# fetch the new files.
cmake_minimum_required(VERSION 3.25)
file(COPY_FILE ${ICON} ${SITE}/icon.svg ONLY_IF_DIFFERENT)
foreach(page_file IN LISTS PAGE_FILES)
  file(COPY_FILE ${SOURCE_DIR}/${page_file} ${SITE}/${page_file} ONLY_IF_DIFFERENT)
endforeach()

# A name with "?v=" and the digest of the content never names other content:
# the service worker answers it from its copy without asking the host, and
# fills its copy with what the page has just fetched; a new build's page names
# new files. Hosts serve the file whatever the query.
file(READ ${PAGE} page)
foreach(reference IN ITEMS "href=;style.css" "src=;page.js" "href=;masse_molaire.js" "data-calculation=;masse_molaire.wasm")
  list(GET reference 0 attribute)
  list(GET reference 1 name)
  file(SHA256 ${SITE}/${name} digest)
  string(SUBSTRING ${digest} 0 16 digest)
  string(FIND "${page}" "${attribute}\"${name}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html no longer has ${attribute}\"${name}\"")
  endif()
  string(REPLACE "${attribute}\"${name}\"" "${attribute}\"${name}?v=${digest}\"" page "${page}")
  set(version_of_${name} "?v=${digest}")
endforeach()
string(FIND "${page}" "@LICENCES_PAGE@" at)
if(at EQUAL -1)
  message(FATAL_ERROR "index.html no longer leads to the licences' page")
endif()
string(REPLACE "@LICENCES_PAGE@" "${LICENCES_PAGE}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

# The home-screen icons are fetched by the browser when the edition is
# installed, not by the page: kept, they would more than double a first visit.
set(kept ${PAGE_FILES} ${GENERATED_FILES} icon.svg masse_molaire.js masse_molaire.wasm)
set(files ${kept} icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
list(SORT files)
set(digests "")
set(quoted "")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  list(FIND kept ${name} kept_at)
  if(kept_at GREATER_EQUAL 0)
    list(APPEND quoted "\"${name}${version_of_${name}}\"")
  endif()
endforeach()
# The page is kept under the folder's own address, which is how it is visited.
list(TRANSFORM quoted REPLACE "^\"index.html\"$" "\"./\"")
list(JOIN quoted ", " file_list)
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 CACHE_VERSION)
set(CACHED_FILES ${file_list})
configure_file(${SOURCE_DIR}/sw.js.in ${SITE}/sw.js @ONLY)
