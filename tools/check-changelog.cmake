# Checks that the newest entry of CHANGELOG.md (its first "## " heading) names
# the release the build gives --version.
#   cmake -DCHANGELOG=CHANGELOG.md -DRELEASE=2.0.0 -P tools/check-changelog.cmake
file(STRINGS "${CHANGELOG}" headings REGEX "^## ")
if(NOT headings)
  message(FATAL_ERROR "${CHANGELOG} has no entry (a line beginning \"## \")")
endif()
list(GET headings 0 newest)
if(NOT newest MATCHES "^## Release ${RELEASE}( |$)")
  message(FATAL_ERROR "the newest entry of ${CHANGELOG} is '${newest}', not release ${RELEASE}")
endif()
