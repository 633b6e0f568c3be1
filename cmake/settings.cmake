# The build settings. Change one with, say, `cmake --preset release -DPEMBERLIN_APP_STORE=Amazon`.
set(PEMBERLIN_APP_STORE "Google Play" CACHE STRING "The store variant: Google Play, Amazon, Apple or Ouya")
set(PEMBERLIN_BUNDLE_ID "example.pemberlin.numbers" CACHE STRING "The app's package identifier")
set(PEMBERLIN_SUBSCRIPTION_BUNDLE_ID "example.pemberlin.numbers.subscription" CACHE STRING
    "The package identifier of the edition for a children's subscription store, which shows no promotion")
set(PEMBERLIN_PROMO_ID "pemberlin-free" CACHE STRING "The app's id on the promotion server, or 'none'")
set(PEMBERLIN_PROMO_HOST "https://promo.pemberlin.example" CACHE STRING "The promotion server")
set(PEMBERLIN_FLURRY_ID "" CACHE STRING "An analytics key; no build starts analytics")
set(PEMBERLIN_SUPPORT_ADDRESS "support@pemberlin.example" CACHE STRING "Where support mail goes")
set(PEMBERLIN_PRIVACY_ADDRESS "pemberlin.example/privacy" CACHE STRING "The privacy page, without https://")

configure_file(cmake/buildOptions.h.in generated/buildOptions.h)
