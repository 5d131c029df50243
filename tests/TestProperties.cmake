# Per-test CTest properties, read after every test is added.

# The tests that wait longest start first, also in a fresh clone that has no
# timings of its own yet: started last, one of them alone would set the run's
# end. The figures are their seconds on two busy cores.
set_tests_properties(print/tst_print_delivery PROPERTIES COST 28)
set_tests_properties(kiosk/tst_kiosk_order PROPERTIES COST 28)
set_tests_properties(sync/tst_full_sync PROPERTIES COST 20)
set_tests_properties(print/tst_print_relays PROPERTIES COST 17)
set_tests_properties(print/tst_small_prints PROPERTIES COST 17)
set_tests_properties(events/tst_event_controller PROPERTIES COST 15)
set_tests_properties(terminals/tst_verifone_sale PROPERTIES COST 14)
set_tests_properties(platform/tst_socketio PROPERTIES COST 13)
set_tests_properties(settings/tst_terminal_screen PROPERTIES COST 10)
set_tests_properties(tables/tst_ticket_tiles PROPERTIES COST 9)
set_tests_properties(till/tst_product_screen_state PROPERTIES COST 9)
set_tests_properties(terminals/tst_razorpay_checkout PROPERTIES COST 8)
set_tests_properties(sync/tst_upsync PROPERTIES COST 8)
